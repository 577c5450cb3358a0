#pragma once
// The archer's shot: turn toward the target (and keep aiming while the clip plays), then launch
// one arrow at the record's hit time.
#include "anim/anim_state.h"

namespace sk {

class AgentActionAttack;

class AnimStateAttackBow final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttack* Action = nullptr;
  sk::AnimAttackData* AnimAttackData = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float EndOfStateTime = 0;
  float FireTime = 0;
  bool RotationOk = false;

 private:
  void Fire();
};

}  // namespace sk
