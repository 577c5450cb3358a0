/*
 * Chains attacks that alternate between X and O. Activate draws the count and sends the first;
 * Update sends the next each time the previous hit phase is over, until the count is used up.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "platform/random.h"

namespace sk {

void GOAPActionAttackMeleeTwoSwords::InitAction() {
  Pre(E_PropKey::E_IN_WEAPONS_RANGE, true);
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Pre(E_PropKey::E_LOOKING_AT_TARGET, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(2, 0, false);
}

void GOAPActionAttackMeleeTwoSwords::SendAttack() {
  auto* a = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
  if (a) {
    a->Hit = false;
    a->AttackPhaseDone = false;
    a->AttackType = CurrentAttacktype;
    if (Agent* target = Target()) {
      Board().DesiredDirection = DirectionTo(*target);
      a->AttackDir = Board().DesiredDirection;
    } else {
      a->AttackDir = Owner->Forward();
    }
  }
  --NumberOfAttacks;
  Action = a;
  Send(a);
}

void GOAPActionAttackMeleeTwoSwords::Activate() {
  Action = nullptr;
  CurrentAttacktype = E_AttackType::X;
  // With 3 drawn, Activate sends X and leaves 2, then Update sends O and X and leaves 0.
  NumberOfAttacks = Random::Range(2, 4);
  SendAttack();
}

void GOAPActionAttackMeleeTwoSwords::Update() {
  // The cast holds because this class stores only AgentActionAttack objects in Action.
  auto* last = static_cast<AgentActionAttack*>(Action);
  if (!last || !last->AttackPhaseDone || NumberOfAttacks <= 0) return;
  CurrentAttacktype = CurrentAttacktype == E_AttackType::X ? E_AttackType::O : E_AttackType::X;
  Owner->SoundPlayPrepareAttack();
  SendAttack();
}

bool GOAPActionAttackMeleeTwoSwords::IsActionComplete() {
  // No attack could be taken, so the action ends rather than waiting.
  if (!Action) return true;
  return NumberOfAttacks <= 0 && !Action->IsActive();
}

}  // namespace sk
