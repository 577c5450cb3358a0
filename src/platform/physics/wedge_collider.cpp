#include "platform/physics/wedge_collider.h"

#include <cmath>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {

std::unique_ptr<ColliderShape> WedgeCollider::BuildShape(Vec3 worldScale) const {
  Vec3 h = Scale(size, Vec3(std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z))) * 0.5f;
  if (!(h.x > 0 && h.y > 0 && h.z > 0)) {
    Log("WedgeCollider on '%s': size [%g, %g, %g] (times the node's scale) has no volume", Node().Name().c_str(),
        size.x, size.y, size.z);
    return nullptr;
  }
  const btVector3 points[6] = {
      {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z},  // low edge, at the back
      {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},   // bottom of the front face
      {-h.x, h.y, h.z},   {h.x, h.y, h.z},    // high edge, at the front
  };
  auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), 6, static_cast<int>(sizeof(btVector3)));
  // A hull's margin lies outside it: keep it to a few millimetres so the ramp is where it says.
  hull->setMargin(0.004f);
  hull->optimizeConvexHull();
  auto s = std::make_unique<ColliderShape>();
  s->shape = std::move(hull);
  return s;
}

}  // namespace sk
