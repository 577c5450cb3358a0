#pragma once
// A ramp: the box of `size` cut along its diagonal so that the slope rises towards the node's
// forward axis (+Z), from the bottom of the back face (-Z) to the top of the front face (+Z).
// Its slope angle is atan(size.y / size.z). Levels build slopes and stairs' ramps from these.
#include "platform/physics/collider.h"

namespace sk {

class WedgeCollider : public Collider {
 public:
  Vec3 size = Vec3::One();

  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;
};

}  // namespace sk
