/*
 * Finds the camera's node once at the start and then copies its rotation in each late update.
 */
#include "audio/audio_listener_behaviour.h"

#include "platform/engine.h"
#include "platform/scene_node.h"

namespace sk {

void AudioListenerBehaviour::Start() {
  // A camera already set wins over the search by name.
  if (cameraTransform.Get()) return;
  if (SceneNode* camera = Engine::Current()->FindNode("Main Camera")) cameraTransform = camera->Handle();
}

void AudioListenerBehaviour::LateUpdate() {
  if (SceneNode* camera = cameraTransform.Get()) Node().SetRotation(camera->Rotation());
}

}  // namespace sk
