#pragma once
// A dismembered body from the mission's dead-body pool: the kind's own mesh cut in two (each
// part below this node an actor renderer on its own rig, cut and capped), on "Activate" (the
// spawn node) it takes the spawn's place, plays the fall clips of the parts that fall and its
// sound, splashes blood on the screen, bleeds a pool under itself after 0.1 s, lies for 5 s,
// then fades out (every part) in a quarter of a second with a disappear puff and gives itself
// back to the mission. Without a transparent material it never fades and stays where it fell.
#include <string>
#include <vector>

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
  ClipPlayer* Anims = nullptr;          // the first part's fall
  AudioSource* Audio = nullptr;
  ActorRenderer* Renderer = nullptr;    // the first part
  std::vector<ClipPlayer*> Falls;       // every part's fall, below this node
  std::vector<ActorRenderer*> Parts;    // every part

  void Activate(SceneNode& spawn);
  TimedRoutine Fadeout(float delay);

  void Awake() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;
};

}  // namespace sk
