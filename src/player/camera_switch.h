#pragma once
// Switches between two cameras (each with its audio listener) and remembers the choice under
// "CameraPosition" in the key-value store: 1 is camera two, anything else camera one. The keys
// C, right Alt and left Alt, and switchCamera / cameraPositonM, step to the other camera.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioListener;

class CameraSwitch : public Component {
 public:
  static constexpr const char* kKey = "CameraPosition";

  NodeHandle cameraOne;
  NodeHandle cameraTwo;
  ComponentRef<AudioListener> cameraOneListener;
  ComponentRef<AudioListener> cameraTwoListener;
  int cameraChangeCounter = 0;  // the camera shown: 0 or 1

  void cameraPositionChange(int p);
  void switchCamera() { cameraPositionChange(cameraChangeCounter == 1 ? 0 : 1); }
  void cameraPositonM() { switchCamera(); }

  void Start() override;
  void Update() override;

 private:
  bool keysHeld_ = false;
};

}  // namespace sk
