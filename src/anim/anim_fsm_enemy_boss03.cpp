/*
 * Defines the third boss's machine in code: CreateStates places nine states by enumerator, and
 * StateIndexFor maps action types to the same enumerators. The shared numbering is what ties a
 * chosen action to the state built for it.
 */
#include "anim/anim_fsm_enemy_boss03.h"

#include <memory>

#include "anim/anim_state_attack_melee.h"
#include "anim/anim_state_blocking.h"
#include "anim/anim_state_combat_move.h"
#include "anim/anim_state_death.h"
#include "anim/anim_state_go_to.h"
#include "anim/anim_state_idle.h"
#include "anim/anim_state_injury.h"
#include "anim/anim_state_play_anim.h"
#include "anim/anim_state_rotate.h"

namespace sk {

// Each state is placed by its enumerator and not by call order, so these lines can be reordered
// without changing the machine.
void AnimFSMEnemyBoss03::CreateStates() {
  // One slot for each enumerator, 0 to 8. A new enumerator needs a larger size here as well as its
  // own Put.
  AnimStates.resize(9);
  Put(static_cast<int>(E_MyAnimState::E_IDLE), std::make_unique<AnimStateIdle>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_GOTO), std::make_unique<AnimStateGoTo>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_COMBAT_MOVE), std::make_unique<AnimStateCombatMove>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Rotate), std::make_unique<AnimStateRotate>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_ATTACK_MELEE), std::make_unique<AnimStateAttackMelee>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_PLAY_ANIM), std::make_unique<AnimStatePlayAnim>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_INJURY), std::make_unique<AnimStateInjury>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_BLOCK), std::make_unique<AnimStateBlocking>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_DEATH), std::make_unique<AnimStateDeath>(AnimEngine, Owner));
}

// Gives the index of the state that handles an action type. E_BLOCK, for example, gives 7, where
// CreateStates put the AnimStateBlocking.
int AnimFSMEnemyBoss03::StateIndexFor(AgentAction::E_Type type) const {
  switch (type) {
    case AgentAction::E_Type::E_GOTO: return static_cast<int>(E_MyAnimState::E_GOTO);
    case AgentAction::E_Type::E_COMBAT_MOVE: return static_cast<int>(E_MyAnimState::E_COMBAT_MOVE);
    case AgentAction::E_Type::Rotate: return static_cast<int>(E_MyAnimState::Rotate);
    case AgentAction::E_Type::E_ATTACK: return static_cast<int>(E_MyAnimState::E_ATTACK_MELEE);
    // Showing the weapon has no state of its own and is handled by the idle state.
    case AgentAction::E_Type::E_WEAPON_SHOW: return static_cast<int>(E_MyAnimState::E_IDLE);
    case AgentAction::E_Type::E_PLAY_ANIM: return static_cast<int>(E_MyAnimState::E_PLAY_ANIM);
    // Shares index 5 with E_PLAY_ANIM, so one AnimStatePlayAnim serves both actions.
    case AgentAction::E_Type::E_PLAY_IDLE_ANIM: return static_cast<int>(E_MyAnimState::E_PLAY_ANIM);
    case AgentAction::E_Type::E_INJURY: return static_cast<int>(E_MyAnimState::E_INJURY);
    case AgentAction::E_Type::E_BLOCK: return static_cast<int>(E_MyAnimState::E_BLOCK);
    case AgentAction::E_Type::E_DEATH: return static_cast<int>(E_MyAnimState::E_DEATH);
    // Covers the action types this boss has no state for, E_KNOCKDOWN among them; -1 lies outside
    // the valid indexes.
    default: return -1;
  }
}

}  // namespace sk
