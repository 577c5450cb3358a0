/*
 * Shows one of two cameras with its listener and stores the choice on every change. Start sends
 * the stored choice through the same method as a key press, so both cameras are set whatever state
 * the scene left them in.
 */
#include "player/camera_switch.h"

#include "platform/audio/audio_listener.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
void SetOn(NodeHandle node, AudioListener* listener, bool on) {
  if (SceneNode* n = node.Get()) n->SetActive(on);
  if (listener) listener->SetEnabled(on);
}
}  // namespace

void CameraSwitch::cameraPositionChange(int p) {
  if (KeyValueStore* store = Engine::Current()->Store()) store->SetInt(kKey, p);
  bool two = p == 1;
  cameraChangeCounter = two ? 1 : 0;
  SetOn(cameraTwo, cameraTwoListener.Get(), two);
  SetOn(cameraOne, cameraOneListener.Get(), !two);
}

void CameraSwitch::Start() {
  KeyValueStore* store = Engine::Current()->Store();
  int p = store ? store->ReadInt(kKey, 0, 0, 1) : 0;
  cameraPositionChange(p);
}

void CameraSwitch::Update() {
  const Input& in = Input::Current();
  bool held = in.KeyHeld(kScanC) || in.KeyHeld(kScanRightAlt) || in.KeyHeld(kScanLeftAlt);
  // Acts on the press only: holding a key switches once, and a second key pressed while the first
  // is down does nothing until all three are up.
  if (held && !keysHeld_) switchCamera();
  keysHeld_ = held;
}

}  // namespace sk
