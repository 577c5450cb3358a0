#pragma once
// A static capsule: `height` is the full length including both caps (at least 2 × radius),
// along the node's local axis `direction` (0 = X, 1 = Y, 2 = Z). Actors use a
// CharacterController instead, which is a capsule that moves with collisions.
#include "platform/physics/collider.h"

namespace sk {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;
};

}  // namespace sk
