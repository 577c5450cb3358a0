#pragma once
// The hero's dodge roll: a quick turn, then a smooth glide over the roll distance, or to striking
// distance of a target, timed by the roll clip.
#include "anim/anim_state.h"

namespace sk {

class AgentActionRoll;
class ParticleEmitter;

class AnimStateRoll final : public AnimState {
 public:
  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionRoll* Action = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float CurrentMoveTime = 0;
  float MoveTime = 0;
  float EndOfStateTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  ParticleEmitter* Effect = nullptr;  // dust on the child "sust", may be absent

 private:
  TimedRoutine PlayEffectBriefly(Handle<ParticleEmitter> effect, float seconds);
};

}  // namespace sk
