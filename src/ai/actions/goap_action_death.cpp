#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_death.h"

namespace sk {

void GOAPActionDeath::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionDeath::ValidateContextPreconditions(Agent* /*agent*/) { return WSIs(E_PropKey::E_EVENT, E_EventTypes::Died); }

void GOAPActionDeath::Activate() {
  BlackBoard& bb = Board();
  auto* a = Take<AgentActionDeath>(AgentActionFactory::E_Type::E_DEATH);
  if (a) {
    a->DamageType = bb.DamageType;
    a->FromWeapon = bb.AttackerWeapon;
    a->Attacker = bb.Attacker;
    a->Impuls = bb.Impuls;
  }
  Action = a;
  Send(a);
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
  bb.DontUpdate = true;
}

void GOAPActionDeath::Deactivate() { Action = nullptr; }

}  // namespace sk
