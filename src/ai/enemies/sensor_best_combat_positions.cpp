/*
 * Probes for ground with one downward ray; without a physics world the answer is no.
 */
#include "ai/enemies/sensor_best_combat_positions.h"

#include "platform/physics/physics_world.h"

namespace sk {

namespace {
constexpr uint32_t kGroundMask = 1u << 10;
constexpr float kProbeLift = 1;
constexpr float kProbeLength = 5;
}  // namespace

bool SensorBestCombatPositions::IsGroundThere(Vec3 point) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!physics) return false;
  RaycastHit hit;
  // For a point at height 2 the ray runs from 3 down to -2.
  return physics->Raycast(point + Vec3::Up() * kProbeLift, -Vec3::Up(), kProbeLength, kGroundMask, hit);
}

}  // namespace sk
