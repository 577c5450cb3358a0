/*
 * Sends a teleport action to the blackboard's TeleportDestination and keeps the stop flag set from
 * Activate to Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_teleport.h"

namespace sk {

void GOAPActionTeleport::InitAction() {
  Eff(E_PropKey::E_TELEPORT, false);
  SetPlanning(1, 90, false);
}

void GOAPActionTeleport::Activate() {
  auto* a = Take<AgentActionTeleport>(AgentActionFactory::E_Type::Teleport);
  if (a) {
    a->Teleport = Board().TeleportDestination;
    a->FadeGui = true;
  }
  Action = a;
  Send(a);
  Board().SetStop(true);
}

void GOAPActionTeleport::Deactivate() {
  WSWrite(E_PropKey::E_TELEPORT, false);
  WSWrite(E_PropKey::E_AT_TARGET_POS, true);
  // Pairs with SetStop(true) in Activate; without it the stop would outlast the teleport.
  Board().SetStop(false);
}

}  // namespace sk
