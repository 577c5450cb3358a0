#pragma once
// An orbit view for a free-look scene: the mouse turns the camera around `lookAt` at `distance`,
// the pitch held between Y_ANGLE_MIN and Y_ANGLE_MAX degrees. The sensitivities are carried but
// not applied.
#include "platform/component.h"
#include "player/mouse_delta.h"

namespace sk {

class CameraControl : public Component {
 public:
  static constexpr float Y_ANGLE_MIN = 0;
  static constexpr float Y_ANGLE_MAX = 50;

  NodeHandle lookAt;
  SceneNode* camTransform = nullptr;
  float distance = 10;
  float currentX = 0;
  float currentY = 45;
  float sensitivityX = 4;
  float sensitivityY = 1;

  void Start() override { camTransform = &Node(); }
  void Update() override;
  void LateUpdate() override;

 private:
  MouseDelta mouse_;
};

}  // namespace sk
