#pragma once
// The hero's free movement from the stick: turns toward the desired direction, then walks, runs
// or sprints, picking the clip from the speed reached.
#include "anim/anim_state.h"

namespace sk {

class AgentActionMove;

class AnimStateMove final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionMove* Action = nullptr;
  float MaxSpeed = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void PlayMoveAnim(E_MotionType motion);
};

}  // namespace sk
