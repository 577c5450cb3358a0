/*
 * Walks away from the target by a random distance. E_AT_TARGET_POS is written false in Activate
 * and true again in Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "platform/random.h"

namespace sk {

void GOAPActionCombatMoveBackward::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_IN_COMBAT_RANGE, false);
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(2, 0, true);
}

void GOAPActionCombatMoveBackward::Activate() {
  WSWrite(E_PropKey::E_AT_TARGET_POS, false);
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    a->MoveType = E_MoveType::Backward;
    a->Target = Target();
    // Float bounds, so fractional distances between 2 and 5 can be drawn, not just whole numbers.
    a->DistanceToMove = Random::Range(2.0f, 5.0f);
    a->MinDistanceToTarget = 0;
  }
  Action = a;
  Send(a);
}

void GOAPActionCombatMoveBackward::Deactivate() { WSWrite(E_PropKey::E_AT_TARGET_POS, true); }

}  // namespace sk
