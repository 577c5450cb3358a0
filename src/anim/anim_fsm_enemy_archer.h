#pragma once
// The state machine of the bowman: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMEnemyArcher final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { idle = 0, gotoPos = 1, combatMove = 2, Rotate = 3, attack = 4, playAnim = 5, injury = 6, knockdown = 7, death = 8 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMEnemyArcher"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
