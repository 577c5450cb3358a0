#pragma once
// A scripted clip or an idle taunt, played once while turning toward the desired target.
#include "anim/anim_state.h"

namespace sk {

class AnimStatePlayAnim final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentAction* Action = nullptr;
  float EndOfStateTime = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  bool RotationOk = true;
};

}  // namespace sk
