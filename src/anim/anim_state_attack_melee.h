#pragma once
// A melee stroke of the hero or a sword enemy: turn toward the target and close in to weapon
// reach, then play the record's clip with its lunge and hand the blow to the current game zone
// at the record's hit time. New attack actions are taken over in place, which is how the hero's
// combo steps follow each other without leaving the state. For the hero it also decides whether
// the blow is critical.
#include "anim/anim_state.h"

namespace sk {

class AgentActionAttack;

class AnimStateAttackMelee final : public AnimState {
 public:
  enum class E_State : int { E_PREPARING = 0, E_ATTACKING = 1, E_FINISHED = 2 };

  using AnimState::AnimState;
  void Initialize(AgentAction* action) override;
  bool HandleNewAction(AgentAction* action) override;
  void Update() override;
  void OnDeactivate() override;

  AgentActionAttack* Action = nullptr;
  sk::AnimAttackData* AnimAttackData = nullptr;
  Quat FinalRotation;
  Quat StartRotation;
  Vec3 StartPosition;
  Vec3 FinalPosition;
  float CurrentRotationTime = 0;
  float RotationTime = 0;
  float MoveTime = 0;
  float CurrentMoveTime = 0;
  float EndOfStateTime = 0;
  float HitTime = 0;
  float AttackPhaseTime = 0;
  bool RotationOk = false;
  bool PositionOK = false;
  bool Critical = false;
  bool Knockdown = false;
  E_State State = E_State::E_PREPARING;

 private:
  void UpdatePreparing();
  void UpdateAttacking();
  void StartAttack();
  void LandBlow();
  bool RollCritical(const Agent* target, bool behind) const;
};

}  // namespace sk
