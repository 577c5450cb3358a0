#include "anim/anim_fsm_enemy_double_swordsman.h"

#include <memory>

#include "anim/anim_state_combat_move.h"
#include "anim/anim_state_go_to.h"
#include "anim/anim_state_idle.h"
#include "anim/anim_state_play_anim.h"
#include "anim/anim_state_rotate.h"

namespace sk {

void AnimFSMEnemyDoubleSwordsman::CreateStates() {
  AnimStates.resize(10);
  Put(static_cast<int>(E_MyAnimState::Idle), std::make_unique<AnimStateIdle>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::GotoPos), std::make_unique<AnimStateGoTo>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::CombatMove), std::make_unique<AnimStateCombatMove>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Rotate), std::make_unique<AnimStateRotate>(AnimEngine, Owner));
  // E_MyAnimState::Attack: AnimStateAttackMelee, with the attack and reaction states.
  Put(static_cast<int>(E_MyAnimState::PlayAnim), std::make_unique<AnimStatePlayAnim>(AnimEngine, Owner));
  // E_MyAnimState::Injury: AnimStateInjury, with the attack and reaction states.
  // E_MyAnimState::Death: AnimStateDeath, with the attack and reaction states.
  // E_MyAnimState::Knockdown: AnimStateKnockdown, with the attack and reaction states.
  // E_MyAnimState::AttackWhirl: AnimStateAttackWhirl, with the attack and reaction states.
}

int AnimFSMEnemyDoubleSwordsman::StateIndexFor(AgentAction::E_Type type) const {
  switch (type) {
    case AgentAction::E_Type::E_GOTO: return static_cast<int>(E_MyAnimState::GotoPos);
    case AgentAction::E_Type::E_COMBAT_MOVE: return static_cast<int>(E_MyAnimState::CombatMove);
    case AgentAction::E_Type::Rotate: return static_cast<int>(E_MyAnimState::Rotate);
    case AgentAction::E_Type::E_ATTACK: return static_cast<int>(E_MyAnimState::Attack);
    case AgentAction::E_Type::E_WEAPON_SHOW: return static_cast<int>(E_MyAnimState::Idle);
    case AgentAction::E_Type::E_PLAY_ANIM: return static_cast<int>(E_MyAnimState::PlayAnim);
    case AgentAction::E_Type::E_PLAY_IDLE_ANIM: return static_cast<int>(E_MyAnimState::PlayAnim);
    case AgentAction::E_Type::E_INJURY: return static_cast<int>(E_MyAnimState::Injury);
    case AgentAction::E_Type::E_KNOCKDOWN: return static_cast<int>(E_MyAnimState::Knockdown);
    case AgentAction::E_Type::E_DEATH: return static_cast<int>(E_MyAnimState::Death);
    case AgentAction::E_Type::E_ATTACK_WHIRL: return static_cast<int>(E_MyAnimState::AttackWhirl);
    default: return -1;
  }
}

}  // namespace sk
