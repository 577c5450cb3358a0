#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"

namespace sk {

void GOAPActionInjury::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionInjury::ValidateContextPreconditions(Agent* /*agent*/) {
  return WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && Owner->IsAlive();
}

void GOAPActionInjury::SendInjury() {
  SendAnswerToBlow(AgentActionFactory::E_Type::E_INJURY);
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::ImInPain);
}

void GOAPActionInjury::Activate() {
  Action = nullptr;
  if (!WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit)) return;
  WorldStateTime = WSTime(E_PropKey::E_EVENT);
  SendInjury();
}

void GOAPActionInjury::Update() {
  // A dying actor's reaction may be cut short (and stays so).
  if (!Owner->IsAlive()) Interruptible = true;
  if (WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && Owner->IsAlive()) SendInjury();
}

bool GOAPActionInjury::ValidateAction() { return Owner->IsAlive() && GOAPActionCommon::ValidateAction(); }

void GOAPActionInjury::Deactivate() {
  // Clear only our own pain: a newer hit written meanwhile keeps its event.
  if (WSIs(E_PropKey::E_EVENT, E_EventTypes::ImInPain) && WSTime(E_PropKey::E_EVENT) == WorldStateTime)
    WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
}

}  // namespace sk
