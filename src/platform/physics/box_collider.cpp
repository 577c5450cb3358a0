/*
 * Turns the box's edge lengths and the node's world scale into a Bullet box, or null when it has
 * no volume.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vec3 worldScale) const {
  // Bullet takes half extents; the absolute scale lets mirrored nodes work: size 2 at scale -3
  // gives 3.
  Vec3 half = Scale(size, Vec3(std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z))) * 0.5f;
  // Written as a negation so that NaN is rejected too.
  if (!(half.x > 0 && half.y > 0 && half.z > 0)) {
    Log("BoxCollider on '%s': size [%g, %g, %g] (times the node's scale) has no volume", Node().Name().c_str(),
        size.x, size.y, size.z);
    return nullptr;
  }
  auto s = std::make_unique<ColliderShape>();
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The rounding margin lies inside the box; thin walls get a thinner one.
  box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  s->shape = std::move(box);
  return s;
}

}  // namespace sk
