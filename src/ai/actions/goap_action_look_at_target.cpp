/*
 * Sends one rotate action towards the desired target, whose end completes this action.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_rotate.h"

namespace sk {

void GOAPActionLookAtTarget::InitAction() {
  Eff(E_PropKey::E_LOOKING_AT_TARGET, true);
  SetPlanning(1, 95, true);
}

bool GOAPActionLookAtTarget::ValidateContextPreconditions(Agent* /*agent*/) { return Target() != nullptr; }

void GOAPActionLookAtTarget::Activate() {
  // Clears the pointer from an earlier run, so an early return without a target cannot pass for a
  // finished turn.
  Action = nullptr;
  Agent* target = Target();
  if (!target) return;
  auto* a = Take<AgentActionRotate>(AgentActionFactory::E_Type::Rotate);
  if (a) {
    a->Target = target;
    a->RotationModifier = 0.5f;
  }
  Action = a;
  Send(a);
}

}  // namespace sk
