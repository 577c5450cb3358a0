/*
 * Rolls at a desired target that is at least 5 m away, passing the agent action both the direction
 * at the start and the target itself.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_roll.h"

namespace sk {

void GOAPActionRollToTarget::InitAction() {
  Eff(E_PropKey::E_IN_WEAPONS_RANGE, true);
  SetPlanning(2, 80, true);
}

bool GOAPActionRollToTarget::ValidateContextPreconditions(Agent* /*agent*/) {
  Agent* target = Target();
  return target && (target->Position() - Owner->Position()).Magnitude() >= 5;
}

void GOAPActionRollToTarget::Activate() {
  Action = nullptr;
  Agent* target = Target();
  if (!target) return;
  auto* a = Take<AgentActionRoll>(AgentActionFactory::E_Type::E_ROLL);
  if (a) {
    a->Direction = DirectionTo(*target);
    a->ToTarget = target;
  }
  Action = a;
  Send(a);
}

void GOAPActionRollToTarget::Deactivate() {
  Agent* target = Target();
  // Weapon range is recorded only if the roll really ended inside it; one that stops short leaves
  // the property as it was.
  if (target && (target->Position() - Owner->Position()).SqrMagnitude() < Board().sqrWeaponRange())
    WSWrite(E_PropKey::E_IN_WEAPONS_RANGE, true);
}

}  // namespace sk
