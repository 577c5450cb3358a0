#pragma once
// The state machine of the boss Orochi: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMEnemyBossOrochi final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { E_IDLE = 0, E_GOTO = 1, E_COMBAT_MOVE = 2, Rotate = 3, E_ATTACK_MELEE = 4, E_PLAY_ANIM = 5, E_INJURY = 6, E_BLOCK = 7, E_DEATH = 8 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMEnemyBossOrochi"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
