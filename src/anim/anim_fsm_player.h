#pragma once
// The state machine of the hero: its states in the order of E_MyAnimState and the action kinds
// that select them.
#include "anim/anim_fsm.h"

namespace sk {

class AnimFSMPlayer final : public AnimFSM {
 public:
  enum class E_MyAnimState : int { E_IDLE = 0, E_GOTO = 1, E_MOVE = 2, E_ATTACK_MELEE = 3, E_ROLL = 4, E_USE_LEVER = 5, Teleport = 6, E_INJURY = 7, E_DEATH = 8 };

  using AnimFSM::AnimFSM;
  int StateIndexFor(AgentAction::E_Type type) const override;
  const char* Name() const override { return "AnimFSMPlayer"; }

 protected:
  void CreateStates() override;
};

}  // namespace sk
