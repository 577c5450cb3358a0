#pragma once
// Turning on the spot toward a direction or toward where a target will be in half a second. The
// turn takes angle / (RotationSmooth x 360) seconds; the state lasts whole cycles of the turn clip.
#include "anim/anim_state.h"

namespace sk {

class AgentActionRotate;

class AnimStateRotate final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionRotate* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  std::string_view AnimName;
};

}  // namespace sk
