#pragma once
// The state machine of the double-sword fighter and the musketeer: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMEnemyDoubleSwordsman final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { Idle = 0, GotoPos = 1, CombatMove = 2, Rotate = 3, Attack = 4, PlayAnim = 5, Injury = 6, Death = 7, Knockdown = 8, AttackWhirl = 9 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMEnemyDoubleSwordsman"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
