/*
 * Sends one whirl attack, which gets animation data but no target here. BerserkReady decides
 * whether it may start.
 */
#include "ai/actions/goap_actions.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack_whirl.h"

namespace sk {

void GOAPActionAttackWhirl::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Pre(E_PropKey::E_LOOKING_AT_TARGET, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(2, 80, false);
}

bool GOAPActionAttackWhirl::ValidateContextPreconditions(Agent* /*agent*/) { return BerserkReady(); }

void GOAPActionAttackWhirl::Activate() {
  // Set before the attack goes out and lifted only in Deactivate, so the two lines have to change
  // together.
  Board().Invulnerable = true;
  auto* a = Take<AgentActionAttackWhirl>(AgentActionFactory::E_Type::E_ATTACK_WHIRL);
  if (a) a->Data = Owner->AnimSet ? Owner->AnimSet->GetWhirlAttackAnim() : nullptr;
  Action = a;
  Send(a);
}

void GOAPActionAttackWhirl::Deactivate() { Board().Invulnerable = false; }

}  // namespace sk
