/*
 * Keeps the actor walking by sending a fresh move action on activation and on every update, until
 * the world state says it is at its target.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_idle.h"
#include "core/agent_action_move.h"

namespace sk {

void GOAPActionMove::InitAction() {
  Eff(E_PropKey::E_AT_TARGET_POS, true);
  SetPlanning(5, 30, true);
}

void GOAPActionMove::SendMove() {
  auto* a = Take<AgentActionMove>(AgentActionFactory::E_Type::E_MOVE);
  if (a) a->MoveType = AgentActionMove::E_MoveType::E_MT_FORWARD;
  Action = a;
  Send(a);
}

void GOAPActionMove::Activate() { SendMove(); }

void GOAPActionMove::Update() { SendMove(); }

bool GOAPActionMove::IsActionComplete() { return WSIs(E_PropKey::E_AT_TARGET_POS, true); }

void GOAPActionMove::Deactivate() {
  WSWrite(E_PropKey::E_AT_TARGET_POS, true);
  // Sent without being kept in Action, which still points at the last move.
  Send(Take<AgentActionIdle>(AgentActionFactory::E_Type::E_IDLE));
}

}  // namespace sk
