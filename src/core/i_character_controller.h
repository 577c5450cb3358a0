#pragma once
// The actor's capsule controller as the agent core uses it: its centre and the detect-collisions
// switch. The platform's CharacterController (src/platform/physics) is being written; until it
// lands an adapter component on the actor's node implements this, and without one the collision
// switches are skipped.
#include "platform/math3d.h"

namespace sk {

class ICharacterController {
 public:
  virtual ~ICharacterController() = default;
  virtual Vec3 Center() const = 0;
  virtual void SetCenter(Vec3 center) = 0;
  virtual void SetDetectCollisions(bool detect) = 0;
};

}  // namespace sk
