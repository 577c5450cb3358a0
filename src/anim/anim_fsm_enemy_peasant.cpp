/*
 * Defines the peasant's machine: CreateStates fills nine slots with state objects, and
 * StateIndexFor names the slot that answers an action type. Both go through E_MyAnimState, so a
 * renumbering there reaches the two methods together.
 */
#include "anim/anim_fsm_enemy_peasant.h"

#include <memory>

#include "anim/anim_state_attack_melee.h"
#include "anim/anim_state_combat_move.h"
#include "anim/anim_state_death.h"
#include "anim/anim_state_go_to.h"
#include "anim/anim_state_idle.h"
#include "anim/anim_state_injury.h"
#include "anim/anim_state_knockdown.h"
#include "anim/anim_state_play_anim.h"
#include "anim/anim_state_rotate.h"

namespace sk {

// All nine states are built up front with the same AnimEngine and Owner, so choosing a state later
// needs no allocation in StateIndexFor.
void AnimFSMEnemyPeasant::CreateStates() {
  // Must equal the highest enumerator plus one: death is 8, hence 9.
  AnimStates.resize(9);
  Put(static_cast<int>(E_MyAnimState::idle), std::make_unique<AnimStateIdle>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::gotoPos), std::make_unique<AnimStateGoTo>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::combatMove), std::make_unique<AnimStateCombatMove>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Rotate), std::make_unique<AnimStateRotate>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::attackMelee), std::make_unique<AnimStateAttackMelee>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::playAnim), std::make_unique<AnimStatePlayAnim>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::injury), std::make_unique<AnimStateInjury>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::knockdown), std::make_unique<AnimStateKnockdown>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::death), std::make_unique<AnimStateDeath>(AnimEngine, Owner));
}

// Maps ten action types to nine states. E_ATTACK, for example, gives 4, the slot that holds
// AnimStateAttackMelee.
int AnimFSMEnemyPeasant::StateIndexFor(AgentAction::E_Type type) const {
  switch (type) {
    case AgentAction::E_Type::E_GOTO: return static_cast<int>(E_MyAnimState::gotoPos);
    case AgentAction::E_Type::E_COMBAT_MOVE: return static_cast<int>(E_MyAnimState::combatMove);
    case AgentAction::E_Type::Rotate: return static_cast<int>(E_MyAnimState::Rotate);
    case AgentAction::E_Type::E_ATTACK: return static_cast<int>(E_MyAnimState::attackMelee);
    // No separate weapon state exists, so this action lands in idle at index 0, a valid result
    // that must not be read as a failure.
    case AgentAction::E_Type::E_WEAPON_SHOW: return static_cast<int>(E_MyAnimState::idle);
    case AgentAction::E_Type::E_PLAY_ANIM: return static_cast<int>(E_MyAnimState::playAnim);
    // Idle animations use the playAnim state, not the idle state.
    case AgentAction::E_Type::E_PLAY_IDLE_ANIM: return static_cast<int>(E_MyAnimState::playAnim);
    case AgentAction::E_Type::E_INJURY: return static_cast<int>(E_MyAnimState::injury);
    case AgentAction::E_Type::E_KNOCKDOWN: return static_cast<int>(E_MyAnimState::knockdown);
    case AgentAction::E_Type::E_DEATH: return static_cast<int>(E_MyAnimState::death);
    // The peasant has no blocking state, so E_BLOCK ends here along with the other unlisted types.
    default: return -1;
  }
}

}  // namespace sk
