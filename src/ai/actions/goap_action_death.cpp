/*
 * Answers a Died event with a death agent action built from the last blow, then clears the event
 * and sets DontUpdate on the blackboard.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"

namespace sk {

void GOAPActionDeath::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionDeath::ValidateContextPreconditions(Agent* /*agent*/) { return WSIs(E_PropKey::E_EVENT, E_EventTypes::Died); }

void GOAPActionDeath::Activate() {
  SendAnswerToBlow(AgentActionFactory::E_Type::E_DEATH);
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
  Board().DontUpdate = true;
}

void GOAPActionDeath::Deactivate() { Action = nullptr; }

}  // namespace sk
