#pragma once
// A volume that moves the camera's offset while the hero is inside (the camera offset component
// reads it); data only.
#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class TriggerCamera : public Component {
 public:
  NodeHandle CameraOffset;
  float Time = 0.4f;  // seconds to blend to the new offset
  bool DisableAfterUse = false;

  void Disable();
};

}  // namespace sk
