/*
 * Sends a single X attack and leaves completion and validity to the common base class.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"

namespace sk {

void GOAPActionAttackMeleeOnce::InitAction() {
  Pre(E_PropKey::E_IN_WEAPONS_RANGE, true);
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Pre(E_PropKey::E_LOOKING_AT_TARGET, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(2, 0, false);
}

void GOAPActionAttackMeleeOnce::Activate() {
  Agent* target = LiveTarget();
  // The direction is written to the blackboard even without a live target, so an older
  // DesiredDirection does not steer this blow.
  Board().DesiredDirection = target ? DirectionTo(*target) : Owner->Forward();
  auto* a = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
  if (a) {
    a->Hit = false;
    a->AttackPhaseDone = false;
    a->Target.Reset();
    a->AttackType = E_AttackType::X;
    a->AttackDir = Board().DesiredDirection;
  }
  Action = a;
  Send(a);
}

}  // namespace sk
