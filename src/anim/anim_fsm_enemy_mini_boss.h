#pragma once
// The state machine of the mini-bosses: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMEnemyMiniBoss final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { E_IDLE = 0, E_GOTO = 1, E_COMBAT_MOVE = 2, Rotate = 3, E_ATTACK_MELEE = 4, AttackRoll = 5, E_PLAY_ANIM = 6, E_INJURY = 7, E_BLOCK = 8, E_DEATH = 9 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMEnemyMiniBoss"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
