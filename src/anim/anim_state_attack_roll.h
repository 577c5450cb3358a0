#pragma once
// The mini-boss's rolling charge: wind up while aiming at the target, roll straight ahead
// pushing other enemies aside and hurting the hero on contact, and stand up when the roll meets
// a wall or the edge of the ground.
#include "anim/anim_state.h"

namespace sk {

class AgentActionAttackRoll;

class AnimStateAttackRoll final : public AnimState {
 public:
  enum class E_State : int { Prepare = 0, Roll = 1, End = 2 };

  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  float NoHitTimer = 0;
  NodeHandle Effect;  // the pooled roll effect while rolling
  AgentActionAttackRoll* Action = nullptr;
  bool RotationOk = false;
  E_State State = E_State::Prepare;

 private:
  void UpdateAim();
  void UpdateRoll();
  void StandUp();
  void ReturnEffect();
  const sk::AnimAttackData* Record() const;
  void PlayRollSound(size_t index);
};

}  // namespace sk
