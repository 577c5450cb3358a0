#pragma once
// A mechanism the hero sets off by walking up to it (the hero's component then gives a use order
// for it): plays its one clip, whatever the kind of use asked.
#include <string>

#include "platform/component_registry.h"
#include "core/interaction_game_object.h"

namespace sk {

class Agent;
class ClipPlayer;

class InteractionTrigger : public InteractionGameObject {
 public:
  ComponentRef<ClipPlayer> Animation;  // of InteractionObject; found there when not set
  ComponentRef<Agent> Owner;
  NodeHandle InteractionObject;
  NodeHandle RootTransform;  // the entry transform
  std::string Anim;
  bool DisableAfterUse = true;

  InteractionTrigger() { InteractionType = E_InteractionObjects::Trigger; }

  SceneNode* GetEntryTransform() override;
  float DoInteraction(E_InteractionType type) override;
  void Restart() override;

  void Start() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

 protected:
  ClipPlayer* Player();
  float PlayAnim();  // effects, the clip, AnimationDone after it; gives its length
  void RestartTrigger();

 private:
  void AnimationDone();
};

}  // namespace sk
