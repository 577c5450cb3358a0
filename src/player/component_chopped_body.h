#pragma once
// A dismembered-body piece from the mission's dead-body pool: on "Activate" (the spawn node) it
// takes the spawn's place, plays its fall clip and sound, splashes blood on the screen, bleeds a
// pool under itself after 0.1 s, lies for 5 s, then fades out in a quarter of a second with a
// disappear puff and gives itself back to the mission. Without a transparent material it never
// fades and stays where it fell.
#include <string>

#include "platform/component.h"

namespace sk {

class ActorRenderer;
class AudioSource;
class ClipPlayer;

class ComponentChoppedBody : public Component {
 public:
  std::string TransparentMaterial;  // material names
  std::string DiffuseMaterial;

  SceneNode* Transform = nullptr;
  ClipPlayer* Anims = nullptr;
  AudioSource* Audio = nullptr;
  ActorRenderer* Renderer = nullptr;

  void Activate(SceneNode& spawn);
  TimedRoutine Fadeout(float delay);

  void Awake() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;
};

}  // namespace sk
