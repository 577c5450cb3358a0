#pragma once
// Ray casts against layer masks, as the agent core needs them (placing a spawned actor on the
// ground). Installed by the physics adapter; with none, rays hit nothing.
#include <cstdint>

#include "platform/math3d.h"

namespace sk {

class IPhysicsQueries {
 public:
  virtual ~IPhysicsQueries() = default;
  // Nearest hit within maxDistance along the unit direction; false when nothing is hit.
  virtual bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, Vec3& hitPoint) const = 0;

  static IPhysicsQueries* Instance() { return s_instance; }
  static void SetInstance(IPhysicsQueries* queries) { s_instance = queries; }

 private:
  inline static IPhysicsQueries* s_instance = nullptr;
};

}  // namespace sk
