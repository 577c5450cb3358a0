/*
 * Raises a guard against the current target and answers blocked hits while it lasts. A hit arrives
 * as a HitBlocked event in the world state, with its details on the blackboard, and Update turns
 * it into a damage-blocked action. Action keeps the guard itself, ActionInjuryBlocked the latest
 * answer.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"

namespace sk {

void GOAPActionBlock::InitAction() {
  Eff(E_PropKey::E_IN_BLOCK, true);
  SetPlanning(2, 100, true);
}

void GOAPActionBlock::Activate() {
  Action = nullptr;
  ActionInjuryBlocked = nullptr;
  WSWrite(E_PropKey::E_IN_BLOCK, true);
  Agent* target = Target();
  if (!target) return;
  auto* a = Take<AgentActionBlock>(AgentActionFactory::E_Type::E_BLOCK);
  if (a) {
    a->Attacker = target;
    a->Time = 3;
  }
  Action = a;
  Send(a);
}

void GOAPActionBlock::Update() {
  if (WSIs(E_PropKey::E_EVENT, E_EventTypes::HitBlocked)) {
    const BlackBoard& bb = Board();
    ActionInjuryBlocked = Take<AgentActionDamageBlocked>(AgentActionFactory::E_Type::E_DAMAGE_BLOCKED);
    if (ActionInjuryBlocked) {
      ActionInjuryBlocked->Attacker = bb.Attacker;
      ActionInjuryBlocked->AttackerWeapon = bb.AttackerWeapon;
      ActionInjuryBlocked->BreakBlock = bb.DamageType == E_DamageType::BreakBlock;
    }
    Send(ActionInjuryBlocked);
    // The event is cleared so that the next Update does not answer the same hit again.
    WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
  }
  if (ActionInjuryBlocked && !ActionInjuryBlocked->IsActive()) ActionInjuryBlocked = nullptr;
}

bool GOAPActionBlock::ValidateAction() {
  // A target at exactly 4 is still close enough; at 4.1 the block is no longer valid.
  if (Board().DistanceToTarget > 4) return false;
  return GOAPActionCommon::ValidateAction();
}

void GOAPActionBlock::Deactivate() {
  WSWrite(E_PropKey::E_IN_BLOCK, false);
  Action = nullptr;
}

}  // namespace sk
