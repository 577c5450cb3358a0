/*
 * Defines the machine of the double swordsman: ten states placed by enumerator, and a switch that
 * picks one of them for an action type. It has both a melee and a whirl attack state, each reached
 * by its own action.
 */
#include "anim/anim_fsm_enemy_double_swordsman.h"

#include <memory>

#include "anim/anim_state_attack_melee.h"
#include "anim/anim_state_attack_whirl.h"
#include "anim/anim_state_combat_move.h"
#include "anim/anim_state_death.h"
#include "anim/anim_state_go_to.h"
#include "anim/anim_state_idle.h"
#include "anim/anim_state_injury.h"
#include "anim/anim_state_knockdown.h"
#include "anim/anim_state_play_anim.h"
#include "anim/anim_state_rotate.h"

namespace sk {

// Fills every index from 0 to 9 once. A slot left out would stay empty although StateIndexFor
// could still return its index.
void AnimFSMEnemyDoubleSwordsman::CreateStates() {
  AnimStates.resize(10);
  Put(static_cast<int>(E_MyAnimState::Idle), std::make_unique<AnimStateIdle>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::GotoPos), std::make_unique<AnimStateGoTo>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::CombatMove), std::make_unique<AnimStateCombatMove>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Rotate), std::make_unique<AnimStateRotate>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Attack), std::make_unique<AnimStateAttackMelee>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::PlayAnim), std::make_unique<AnimStatePlayAnim>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Injury), std::make_unique<AnimStateInjury>(AnimEngine, Owner));
  // Death is 7 and Knockdown 8 in this enumeration. Going through the enumerators keeps both
  // right, where literal numbers taken from the peasant's order would swap them.
  Put(static_cast<int>(E_MyAnimState::Death), std::make_unique<AnimStateDeath>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Knockdown), std::make_unique<AnimStateKnockdown>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::AttackWhirl), std::make_unique<AnimStateAttackWhirl>(AnimEngine, Owner));
}

// Eleven action types lead to ten states, since two of them share PlayAnim. The result is an index
// into what CreateStates filled: E_KNOCKDOWN gives 8, the AnimStateKnockdown.
int AnimFSMEnemyDoubleSwordsman::StateIndexFor(AgentAction::E_Type type) const {
  switch (type) {
    case AgentAction::E_Type::E_GOTO: return static_cast<int>(E_MyAnimState::GotoPos);
    case AgentAction::E_Type::E_COMBAT_MOVE: return static_cast<int>(E_MyAnimState::CombatMove);
    case AgentAction::E_Type::Rotate: return static_cast<int>(E_MyAnimState::Rotate);
    case AgentAction::E_Type::E_ATTACK: return static_cast<int>(E_MyAnimState::Attack);
    // Showing the weapon goes to the idle state, the only action here that does.
    case AgentAction::E_Type::E_WEAPON_SHOW: return static_cast<int>(E_MyAnimState::Idle);
    case AgentAction::E_Type::E_PLAY_ANIM: return static_cast<int>(E_MyAnimState::PlayAnim);
    case AgentAction::E_Type::E_PLAY_IDLE_ANIM: return static_cast<int>(E_MyAnimState::PlayAnim);
    case AgentAction::E_Type::E_INJURY: return static_cast<int>(E_MyAnimState::Injury);
    case AgentAction::E_Type::E_KNOCKDOWN: return static_cast<int>(E_MyAnimState::Knockdown);
    case AgentAction::E_Type::E_DEATH: return static_cast<int>(E_MyAnimState::Death);
    // Kept apart from E_ATTACK, which gives 4; this one gives 9 and so reaches
    // AnimStateAttackWhirl.
    case AgentAction::E_Type::E_ATTACK_WHIRL: return static_cast<int>(E_MyAnimState::AttackWhirl);
    // An action type without a case, such as E_BLOCK, gives -1, which a caller has to tell apart
    // from index 0, the idle state.
    default: return -1;
  }
}

}  // namespace sk
