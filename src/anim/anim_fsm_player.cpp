/*
 * Defines the hero's machine, with nine states placed by enumerator and a switch from action types
 * to those places. Unlike the enemies it has states for moving, rolling, using a lever and
 * teleporting.
 */
#include "anim/anim_fsm_player.h"

#include <memory>

#include "anim/anim_states.h"

namespace sk {

// The size of 9 covers E_IDLE at 0 to E_DEATH at 8, and each slot is filled once.
void AnimFSMPlayer::CreateStates() {
  AnimStates.resize(9);
  Put(static_cast<int>(E_MyAnimState::E_IDLE), std::make_unique<AnimStateIdle>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_GOTO), std::make_unique<AnimStateGoTo>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_MOVE), std::make_unique<AnimStateMove>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_ATTACK_MELEE), std::make_unique<AnimStateAttackMelee>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_ROLL), std::make_unique<AnimStateRoll>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_USE_LEVER), std::make_unique<AnimStateUseLever>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::Teleport), std::make_unique<AnimStateTeleport>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_INJURY), std::make_unique<AnimStateInjury>(AnimEngine, Owner));
  Put(static_cast<int>(E_MyAnimState::E_DEATH), std::make_unique<AnimStateDeath>(AnimEngine, Owner));
}

// Nine action types map one to one onto the nine states. E_ROLL, for example, gives 4, where
// CreateStates put the AnimStateRoll.
int AnimFSMPlayer::StateIndexFor(AgentAction::E_Type type) const {
  switch (type) {
    case AgentAction::E_Type::E_GOTO: return static_cast<int>(E_MyAnimState::E_GOTO);
    case AgentAction::E_Type::E_MOVE: return static_cast<int>(E_MyAnimState::E_MOVE);
    case AgentAction::E_Type::E_ATTACK: return static_cast<int>(E_MyAnimState::E_ATTACK_MELEE);
    case AgentAction::E_Type::E_ROLL: return static_cast<int>(E_MyAnimState::E_ROLL);
    // The one action that leads to the idle state.
    case AgentAction::E_Type::E_WEAPON_SHOW: return static_cast<int>(E_MyAnimState::E_IDLE);
    case AgentAction::E_Type::E_USE_LEVER: return static_cast<int>(E_MyAnimState::E_USE_LEVER);
    case AgentAction::E_Type::Teleport: return static_cast<int>(E_MyAnimState::Teleport);
    case AgentAction::E_Type::E_INJURY: return static_cast<int>(E_MyAnimState::E_INJURY);
    case AgentAction::E_Type::E_DEATH: return static_cast<int>(E_MyAnimState::E_DEATH);
    // Types the enemies handle, such as E_COMBAT_MOVE, E_BLOCK and E_KNOCKDOWN, have no case here
    // and give -1.
    default: return -1;
  }
}

}  // namespace sk
