/*
 * Builds a Bullet sphere from the radius and the node's world scale, or logs and returns null.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(Vec3 worldScale) const {
  // A mirrored axis counts by its size: scale (-2, 1, 1) gives 2.
  float scale = std::max({std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z)});
  float r = radius * scale;
  // Written as a negation so that NaN is refused too.
  if (!(r > 0)) {
    Log("SphereCollider on '%s': radius %g (times the node's scale) is not positive", Node().Name().c_str(), radius);
    return nullptr;
  }
  auto s = std::make_unique<ColliderShape>();
  s->shape = std::make_unique<btSphereShape>(r);
  return s;
}

}  // namespace sk
