/*
 * Keeps the actor down for a random time and turns a hit during it into death. Activate sends the
 * knockdown agent action from the blackboard's blow data; Update watches for a Hit or Died event
 * and then sends a death action as well.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_death.h"
#include "core/agent_action_knockdown.h"
#include "platform/random.h"

namespace sk {

void GOAPActionKnockdown::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionKnockdown::ValidateContextPreconditions(Agent* /*agent*/) {
  return WSIs(E_PropKey::E_EVENT, E_EventTypes::Knockdown) && Owner->IsAlive();
}

void GOAPActionKnockdown::Activate() {
  Action = nullptr;
  ActionKnockdown = nullptr;
  ActionKill = nullptr;
  if (!WSIs(E_PropKey::E_EVENT, E_EventTypes::Knockdown)) return;
  const BlackBoard& bb = Board();
  ActionKnockdown = Take<AgentActionKnockdown>(AgentActionFactory::E_Type::E_KNOCKDOWN);
  if (ActionKnockdown) {
    ActionKnockdown->FromWeapon = bb.AttackerWeapon;
    ActionKnockdown->Attacker = bb.Attacker;
    ActionKnockdown->Impuls = bb.Impuls;
    // A MaxKnockdownTime of 4 gives between 2.8 and 4.
    ActionKnockdown->Time = bb.MaxKnockdownTime * Random::Range(0.7f, 1.0f);
  }
  Action = ActionKnockdown;
  Send(ActionKnockdown);
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::Knockdown);
}

void GOAPActionKnockdown::Update() {
  if (!WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && !WSIs(E_PropKey::E_EVENT, E_EventTypes::Died)) return;
  BlackBoard& bb = Board();
  ActionKill = Take<AgentActionDeath>(AgentActionFactory::E_Type::E_DEATH);
  if (ActionKill) {
    ActionKill->FromWeapon = bb.AttackerWeapon;
    ActionKill->Attacker = bb.Attacker;
  }
  Send(ActionKill);
  // Clearing the event keeps the next update from sending a second death.
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
  bb.DontUpdate = true;
}

// Follows the knockdown action, not the death one; Action also stays on the knockdown, so the base
// validity check reads that.
bool GOAPActionKnockdown::IsActionComplete() { return ActionKnockdown && !ActionKnockdown->IsActive(); }

void GOAPActionKnockdown::Deactivate() { WSWrite(E_PropKey::E_EVENT, E_EventTypes::None); }

}  // namespace sk
