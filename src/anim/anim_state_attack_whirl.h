#pragma once
// The double-sword fighter's whirl: it spins toward the hero for most of the clip, hurting it at
// intervals while close, with a looping berserk sound and a whirl effect. A blocked step ends
// both the advance and the damage for the rest of the whirl.
#include "anim/anim_state.h"

namespace sk {

class AgentActionAttackWhirl;

class AnimStateAttackWhirl final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttackWhirl* Action = nullptr;
  float MaxSpeed = 0;
  float TimeToEndState = 0;
  bool MoveOk = false;
  NodeHandle Effect;  // the pooled whirl effect while it shows
  float TimeToStartEffect = 0;
  float TimeToEndEffect = 0;
  Quat FinalRotation;
  Quat StartRotation;
  float NoHitTimer = 0;
  float RotationProgress = 0;

 private:
  void UpdateFacing();
  void ReturnEffect();
  const sk::AnimAttackData* Record() const;

  float startTime_ = 0;  // when the clip started, for "played more than a tenth"
  float clipLength_ = 0;
};

}  // namespace sk
