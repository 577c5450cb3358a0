#pragma once
// A stagger from a blow: the injury clip, a turn toward the attacker (enemies only) and a push
// along the blow's impulse that fades out over half the clip. A further blow restarts it.
#include "anim/anim_state.h"

namespace sk {

class AgentActionInjury;

class AnimStateInjury final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  bool PositionOK = false;
  bool RotationOk = false;
  Vec3 Impuls;  // units per second at the start of the push
  AgentActionInjury* Action = nullptr;
  float EndOfStateTime = 0;
};

}  // namespace sk
