#pragma once
// Enemies stepping or running around their target while facing it: forward, backward or
// strafing, for a distance or until closer than the action's minimum to the target.
#include "anim/anim_state.h"

namespace sk {

class AgentActioCombatMove;

class AnimStateCombatMove final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActioCombatMove* Action = nullptr;
  float MaxSpeed = 0;
  float MovedDistance = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void UpdateMoveType();
  void UpdateFinalRotation();
};

}  // namespace sk
