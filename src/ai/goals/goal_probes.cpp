#include "ai/goals/goal_probes.h"

#include "ai/goals/i_planner_zone.h"
#include "core/agent.h"
#include "platform/physics/physics_world.h"

namespace sk {
namespace {

constexpr float kProbeNear = 1;
constexpr float kProbeFar = 3;
constexpr float kProbeRadius = 0.4f;
constexpr uint32_t kGroundMask = 1u << 10;

// Squared distance from p to the segment a..b.
float SqrDistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  float t = len2 > 0 ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
  return (p - (a + ab * t)).SqrMagnitude();
}

}  // namespace

Agent* ComradeInDirection(const Agent& self, E_Direction direction) {
  IPlannerZone* zone = IPlannerZone::Instance();
  const std::vector<Handle<Agent>>* enemies = zone ? zone->CurrentZoneEnemies() : nullptr;
  if (!enemies) return nullptr;
  Vec3 d;
  switch (direction) {
    case E_Direction::Forward: d = self.Forward(); break;
    case E_Direction::Backward: d = -self.Forward(); break;
    case E_Direction::Left: d = -self.Right(); break;
    case E_Direction::Right: d = self.Right(); break;
    default: return nullptr;
  }
  Vec3 p = self.Position();
  Vec3 a = p + d * kProbeNear;
  Vec3 b = p + d * kProbeFar;
  Agent* best = nullptr;
  float bestSqr = kProbeRadius * kProbeRadius;
  for (const Handle<Agent>& h : *enemies) {
    Agent* other = h.Get();
    if (!other || other == &self || !other->IsAlive() || !other->IsVisible()) continue;
    float s = SqrDistanceToSegment(other->Position(), a, b);
    if (s <= bestSqr) {
      // Nearest to self among those in the corridor.
      if (best && (best->Position() - p).SqrMagnitude() <= (other->Position() - p).SqrMagnitude()) continue;
      best = other;
    }
  }
  return best;
}

bool IsGroundThere(Vec3 point) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return false;
  RaycastHit hit;
  return physics->Raycast(point + Vec3::Up(), -Vec3::Up(), 5, kGroundMask, hit);
}

}  // namespace sk
