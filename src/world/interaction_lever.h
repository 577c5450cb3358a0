#pragma once
// A lever the hero pulls (use order, use-lever animation state). Used once it is never E_OFF again
// until the zone restarts, so the hero cannot pull it twice; with DisableAfterUse it also
// disappears when its animation has played.
#include <string>

#include "platform/component_registry.h"
#include "core/interaction_game_object.h"

namespace sk {

class Agent;
class ClipPlayer;

class InteractionLever : public InteractionGameObject {
 public:
  enum class E_State { E_OFF = 0, E_GOING_ON = 1, E_ON = 2, E_GOING_OFF = 3, E_DISABLED = 4 };
  static constexpr int kLeverLayer = 9;

  ComponentRef<ClipPlayer> Animation;  // of InteractionObject; found there when not set
  ComponentRef<Agent> Owner;
  NodeHandle InteractionObject;  // the animated lever
  NodeHandle RootTransform;      // the entry transform
  std::string AnimON;
  std::string AnimOFF;
  E_State State = E_State::E_OFF;
  bool DisableAfterUse = true;

  InteractionLever() { InteractionType = E_InteractionObjects::UseLever; }

  bool IsAtRest() const override { return State == E_State::E_OFF; }
  SceneNode* GetEntryTransform() override;
  float DoInteraction(E_InteractionType type) override;
  void Restart() override;

  void Awake() override;
  void Start() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

 private:
  ClipPlayer* Player();
  void AnimationDone();
};

}  // namespace sk
