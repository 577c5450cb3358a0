#pragma once
// The hero using a lever or another usable object: steps onto its entry point, plays the use clip
// and rides along with the object (parented to it) until the clip or the object's own motion ends.
#include "anim/anim_state.h"

namespace sk {

class AgentActionUseLever;

class AnimStateUseLever final : public AnimState {
 public:
  using AnimState::AnimState;
  enum class E_State : int { E_PREPARING_FOR_USE = 0, E_USING = 1 };

  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void Release() override;
  void OnDeactivate() override;

  AgentActionUseLever* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  float EndOfStateTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  E_State State = E_State::E_PREPARING_FOR_USE;

 private:
  void StartUse();

  NodeHandle entry_;           // the object's entry transform, the actor's parent while using
  NodeHandle originalParent_;  // restored on release
};

}  // namespace sk
