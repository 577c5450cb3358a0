/*
 * Strikes out of a block using the berserk charge. Activate makes the owner invulnerable;
 * Deactivate undoes that and resets the charge to its minimum.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"

namespace sk {

void GOAPActionAttackCounter::InitAction() {
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(2, 80, false);
}

bool GOAPActionAttackCounter::ValidateContextPreconditions(Agent* /*agent*/) { return Owner->IsBlocking() && BerserkReady(); }

void GOAPActionAttackCounter::Activate() {
  Board().Invulnerable = true;
  Owner->SoundPlayBerserk();
  auto* a = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
  if (a) {
    a->Hit = false;
    a->AttackPhaseDone = false;
    // A dead target is passed as null, while the direction still comes from DesiredDirection.
    a->Target = LiveTarget();
    a->AttackType = E_AttackType::Counter;
    a->AttackDir = Board().DesiredDirection;
  }
  Action = a;
  Send(a);
}

void GOAPActionAttackCounter::Deactivate() {
  Board().Berserk = Board().BerserkMin;
  Board().Invulnerable = false;
}

}  // namespace sk
