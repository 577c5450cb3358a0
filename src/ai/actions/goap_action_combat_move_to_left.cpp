#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"
#include "platform/random.h"

namespace sk {

void GOAPActionCombatMoveToLeft::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::MoveToLeft, true);
  SetPlanning(2, 0, true);
}

void GOAPActionCombatMoveToLeft::Activate() {
  auto* a = Take<AgentActioCombatMove>(AgentActionFactory::E_Type::E_COMBAT_MOVE);
  if (a) {
    a->MoveType = E_MoveType::StrafeLeft;
    a->Target = Target();
    a->DistanceToMove = Random::Range(2.0f, 4.0f);
    a->MinDistanceToTarget = Board().DistanceToTarget * 0.7f;
  }
  Action = a;
  Send(a);
}

}  // namespace sk
