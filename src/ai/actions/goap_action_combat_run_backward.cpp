/*
 * Runs away from a target that is near, over a random distance. The limits for starting and for
 * staying valid differ, 3 and 8, so the run does not become invalid as soon as it leaves the range
 * it may start in.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "platform/random.h"

namespace sk {

void GOAPActionCombatRunBackward::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_IN_COMBAT_RANGE, false);
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(2, 0, true);
}

bool GOAPActionCombatRunBackward::ValidateContextPreconditions(Agent* /*agent*/) { return Board().DistanceToTarget <= 3; }

void GOAPActionCombatRunBackward::Activate() {
  WSWrite(E_PropKey::E_AT_TARGET_POS, false);
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    a->MoveType = E_MoveType::Backward;
    a->MotionType = E_MotionType::Run;
    a->Target = Target();
    // Integer bounds draw a whole number, which is then cast to float.
    a->DistanceToMove = static_cast<float>(Random::Range(4, 6));
    a->MinDistanceToTarget = 0;
  }
  Action = a;
  Send(a);
}

bool GOAPActionCombatRunBackward::ValidateAction() {
  if (Target() && Board().DistanceToTarget > 8) return false;
  return GOAPActionCommon::ValidateAction();
}

void GOAPActionCombatRunBackward::Deactivate() { WSWrite(E_PropKey::E_AT_TARGET_POS, true); }

}  // namespace sk
