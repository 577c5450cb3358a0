#pragma once
// A mounted view: the mouse turns the camera (yaw and pitch); it sits at `offsetPosition` from
// the target, in the target's own space or in world space, and looks at the target or copies
// its rotation.
#include <cstdint>

#include "platform/component.h"
#include "platform/math3d.h"
#include "player/mouse_delta.h"

namespace sk {

class CameraFollowRotate : public Component {
 public:
  enum class E_Space : uint8_t { Self, World };

  NodeHandle target;
  Vec3 offsetPosition;
  E_Space offsetPositionSpace = E_Space::Self;
  bool lookAt = true;
  float speedH = 2;
  float speedV = 2;
  float yaw = 0;
  float pitch = 0;

  void Update() override;
  void Refresh();

 private:
  MouseDelta mouse_;
  bool reportedMissing_ = false;
};

}  // namespace sk
