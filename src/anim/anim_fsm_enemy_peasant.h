#pragma once
// The state machine of the peasant: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMEnemyPeasant final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { idle = 0, gotoPos = 1, combatMove = 2, Rotate = 3, attackMelee = 4, playAnim = 5, injury = 6, knockdown = 7, death = 8 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMEnemyPeasant"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
