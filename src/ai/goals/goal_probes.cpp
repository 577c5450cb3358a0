/*
 * Answers goals' questions about nearby space. The comrade probe turns a direction into a segment
 * and leaves the search to the zone's shared grid; the ground probe casts one ray.
 */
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

}  // namespace

Agent* ComradeInDirection(const Agent& self, E_Direction direction) {
  IPlannerZone* zone = IPlannerZone::Instance();
  const std::vector<Handle<Agent>>* enemies = zone ? zone->CurrentZoneEnemies() : nullptr;
  // A list also proves that zone is not null, which the call below relies on.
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
  // Facing +z from the origin, the segment runs from z = 1 to z = 3. A comrade at z = 0.5 is 0.5 m
  // off its near end and missed; one at z = 3.3 is found.
  return zone->Comrades().NearestInCorridor(*enemies, zone->CurrentZoneStamp(), self, p, p + d * kProbeNear,
                                             p + d * kProbeFar, kProbeRadius);
}

bool IsGroundThere(Vec3 point) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return false;
  RaycastHit hit;
  return physics->Raycast(point + Vec3::Up(), -Vec3::Up(), 5, kGroundMask, hit);
}

}  // namespace sk
