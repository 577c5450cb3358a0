/*
 * Builds a Bullet capsule along one node axis, its length scaled by that axis and its radius by
 * the larger of the other two.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(Vec3 worldScale) const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    Log("CapsuleCollider on '%s': direction %d is not 0, 1 or 2; using 1 (Y)", Node().Name().c_str(), direction);
    axis = 1;
  }
  float scale[3] = {std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z)};
  float along = scale[axis];
  // The cross-section must stay round, so the larger scale wins: scales 1, 2, 3 with the capsule
  // along Y give 3.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float r = radius * across;
  float h = height * along;
  if (!(r > 0)) {
    Log("CapsuleCollider on '%s': radius %g (times the node's scale) is not positive", Node().Name().c_str(), radius);
    return nullptr;
  }
  // Bullet wants the length between the cap centres: height 2 with radius 0.5 leaves 1, and a
  // height below 2 * r gives a sphere.
  float cylinder = std::max(0.0f, h - 2 * r);
  auto s = std::make_unique<ColliderShape>();
  switch (axis) {
    case 0: s->shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case 2: s->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
    default: s->shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
  }
  return s;
}

}  // namespace sk
