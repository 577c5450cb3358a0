#pragma once
// Walking, running or sprinting to a point, optionally facing a tracked target on the way; slows
// down for the last units and ends within 0.3 units, on a failed step, or when a wall stops it.
#include "anim/anim_state.h"

namespace sk {

class AgentActionGoTo;

class AnimStateGoTo final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionGoTo* Action = nullptr;
  float MaxSpeed = 0;
  std::string_view AnimName;  // the move clip playing (static text of the clip table)
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;

 private:
  void PlayMoveAnim(E_MotionType motion);
};

}  // namespace sk
