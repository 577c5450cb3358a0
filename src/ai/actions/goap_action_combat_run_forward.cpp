/*
 * Runs towards a target that is at least 6 away, and stops being valid below 2 when a target is
 * set. E_AT_TARGET_POS is written false in Activate and true in Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"

namespace sk {

void GOAPActionCombatRunForward::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_IN_COMBAT_RANGE, true);
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(2, 0, true);
}

bool GOAPActionCombatRunForward::ValidateContextPreconditions(Agent* /*agent*/) { return Board().DistanceToTarget >= 6; }

void GOAPActionCombatRunForward::Activate() {
  WSWrite(E_PropKey::E_AT_TARGET_POS, false);
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    const BlackBoard& bb = Board();
    a->MoveType = E_MoveType::Forward;
    a->MotionType = E_MotionType::Run;
    a->Target = Target();
    // At distance 10 with a CombatRange of 4 the run is 10 - 3.2 = 6.8, which leaves 3.2 to a
    // standing target, just above the minimum of 3.
    a->DistanceToMove = bb.DistanceToTarget - bb.CombatRange * 0.8f;
    a->MinDistanceToTarget = 3;
  }
  Action = a;
  Send(a);
}

bool GOAPActionCombatRunForward::ValidateAction() {
  if (Target() && Board().DistanceToTarget < 2) return false;
  return GOAPActionCommon::ValidateAction();
}

void GOAPActionCombatRunForward::Deactivate() { WSWrite(E_PropKey::E_AT_TARGET_POS, true); }

}  // namespace sk
