#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_injury.h"

namespace sk {

void GOAPActionInjury::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionInjury::ValidateContextPreconditions(Agent* /*agent*/) {
  return WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && Owner->IsAlive();
}

void GOAPActionInjury::SendInjury() {
  const BlackBoard& bb = Board();
  auto* a = Take<AgentActionInjury>(AgentActionFactory::E_Type::E_INJURY);
  if (a) {
    a->DamageType = bb.DamageType;
    a->FromWeapon = bb.AttackerWeapon;
    a->Attacker = bb.Attacker;
    a->Impuls = bb.Impuls;
  }
  Action = a;
  Send(a);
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
