#pragma once
// A sphere of `radius` around `center`, scaled by the largest axis of the node's world scale.
#include "platform/physics/collider.h"

namespace sk {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;
};

}  // namespace sk
