#pragma once
// A solid box (or trigger volume): `size` is the full edge length along the node's axes.
// The cheapest shape for level collision: build floors, walls and steps from boxes.
#include "platform/physics/collider.h"

namespace sk {

class BoxCollider : public Collider {
 public:
  Vec3 size = Vec3::One();

  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;
};

}  // namespace sk
