/*
 * Walks part of the way towards the target, writing E_AT_TARGET_POS false in Activate and true in
 * Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "platform/random.h"

namespace sk {

void GOAPActionCombatMoveForward::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_IN_COMBAT_RANGE, true);
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(3, 0, true);
}

void GOAPActionCombatMoveForward::Activate() {
  WSWrite(E_PropKey::E_AT_TARGET_POS, false);
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    const BlackBoard& bb = Board();
    // At distance 10 with a CombatRange of 4, x is 8, so the distance drawn lies between 4 and 8.
    float x = bb.DistanceToTarget - bb.CombatRange * 0.5f;
    a->MoveType = E_MoveType::Forward;
    a->Target = Target();
    a->DistanceToMove = Random::Range(x * 0.5f, x);
    a->MinDistanceToTarget = 3;
  }
  Action = a;
  Send(a);
}

bool GOAPActionCombatMoveForward::ValidateAction() {
  // Applies only with a target: closer than 2 the walk is no longer valid. Otherwise the base
  // check decides.
  if (Target() && Board().DistanceToTarget < 2) return false;
  return GOAPActionCommon::ValidateAction();
}

void GOAPActionCombatMoveForward::Deactivate() { WSWrite(E_PropKey::E_AT_TARGET_POS, true); }

}  // namespace sk
