#pragma once
// Dying: the death clip, the body driven one unit along the killing blow and turned toward its
// author (or slid by the stored impulse when nothing struck it), blood spawned once the clip has
// played. The state never finishes; the body stays until its fade-out returns it to its pool.
#include "anim/anim_state.h"

namespace sk {

class AgentActionDeath;

class AnimStateDeath final : public AnimState {
 public:
  using AnimState::AnimState;
  void OnActivate(AgentAction* action) override;
  void Initialize(AgentAction* action) override;
  void Release() override {}
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  Vec3 StartPosition;
  Vec3 FinalPosition;
  Quat FinalRotation;
  Quat StartRotation;
  float RotationProgress = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  bool PositionOK = false;
  bool RotationOk = false;
  AgentActionDeath* Action = nullptr;

 private:
  void CollisionsOff();

  bool collisionsOff_ = false;
};

}  // namespace sk
