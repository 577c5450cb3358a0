/*
 * Delivers one attack straight ahead, allowed only when BerserkReady holds. Activate turns
 * invulnerability on and Deactivate turns it off again, so the two must stay paired.
 */
#include "ai/actions/goap_actions.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"

namespace sk {

void GOAPActionAttackBerserk::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(1, 80, false);
}

bool GOAPActionAttackBerserk::ValidateContextPreconditions(Agent* /*agent*/) { return BerserkReady(); }

void GOAPActionAttackBerserk::Activate() {
  Board().Invulnerable = true;
  auto* a = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
  if (a) {
    a->Hit = false;
    a->AttackPhaseDone = false;
    // Without an animation set the attack goes out with null Data.
    a->Data = Owner->AnimSet ? Owner->AnimSet->GetFirstAttackAnim(Board().WeaponSelected, E_AttackType::Berserk) : nullptr;
    a->AttackDir = Owner->Forward();
  }
  Action = a;
  Send(a);
}

void GOAPActionAttackBerserk::Deactivate() {
  Board().Invulnerable = false;
  // Spends the charge that BerserkReady tests by putting it back to the minimum.
  Board().Berserk = Board().BerserkMin;
}

}  // namespace sk
