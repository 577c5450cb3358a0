#pragma once
// Keeps the listener's node facing where the main camera looks: when the scene starts it takes
// the camera's node (`cameraTransform` when set, else the node named "Main Camera"), and after
// every frame's updates it copies the camera's rotation to its own node. Without a camera it
// leaves its node alone.
#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class AudioListenerBehaviour : public Component {
 public:
  NodeHandle cameraTransform;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace sk
