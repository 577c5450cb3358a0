/*
 * Sends one rolling attack at the target once BerserkReady allows it. Invulnerability spans
 * Activate to Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack_roll.h"

namespace sk {

void GOAPActionAttackRoll::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Pre(E_PropKey::E_LOOKING_AT_TARGET, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(1, 80, false);
}

bool GOAPActionAttackRoll::ValidateContextPreconditions(Agent* /*agent*/) { return BerserkReady(); }

void GOAPActionAttackRoll::Activate() {
  Board().Invulnerable = true;
  auto* a = Take<AgentActionAttackRoll>(AgentActionFactory::E_Type::E_ATTACK_ROLL);
  if (a) {
    // Without an animation set the roll goes out with null Data.
    a->Data = Owner->AnimSet ? Owner->AnimSet->GetRollAttackAnim() : nullptr;
    a->Target = Target();
  }
  Action = a;
  Send(a);
}

// Must undo Activate's flag, or the owner would stay invulnerable; the berserk charge is left
// unchanged.
void GOAPActionAttackRoll::Deactivate() { Board().Invulnerable = false; }

}  // namespace sk
