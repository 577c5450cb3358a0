/*
 * Staggers the actor up to three times, once per hit, and after the third sends an attack of its
 * own. Activate resets the count and both action pointers, Update answers new hits or launches the
 * attack, and the action lasts until stagger and attack have both ended.
 */
#include "ai/actions/goap_actions.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"

namespace sk {

void GOAPActionInjuryOrochi::InitAction() {
  Eff(E_PropKey::E_EVENT, E_EventTypes::None);
  SetPlanning(1, 100, false);
}

bool GOAPActionInjuryOrochi::ValidateContextPreconditions(Agent* /*agent*/) {
  return WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && Owner->IsAlive();
}

void GOAPActionInjuryOrochi::SendInjury() {
  ++Count;
  SendAnswerToBlow(AgentActionFactory::E_Type::E_INJURY);
  WSWrite(E_PropKey::E_EVENT, E_EventTypes::ImInPain);
}

void GOAPActionInjuryOrochi::Activate() {
  Count = 0;
  Interruptible = false;
  Action = nullptr;
  ActionAttack = nullptr;
  if (WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit)) SendInjury();
}

void GOAPActionInjuryOrochi::Update() {
  if (!Owner->IsAlive()) Interruptible = true;
  // Activate's hit makes Count 1 and two more make it 3; from then on further hits start no
  // stagger, and the attack waits for the third one to end.
  if (Count == 3) {
    if (Action && !Action->IsActive() && !ActionAttack) {
      Owner->SoundPlayBerserk();
      Board().Invulnerable = true;
      ActionAttack = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
      if (ActionAttack) {
        ActionAttack->Hit = false;
        ActionAttack->AttackPhaseDone = false;
        ActionAttack->Data =
            Owner->AnimSet ? Owner->AnimSet->GetFirstAttackAnim(Board().WeaponSelected, E_AttackType::O) : nullptr;
        ActionAttack->AttackDir = Owner->Forward();
      }
      Send(ActionAttack);
    }
  } else if (WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) && Owner->IsAlive()) {
    SendInjury();
  }
}

bool GOAPActionInjuryOrochi::IsActionComplete() {
  // Update must see the ended third stagger before this is asked, since with ActionAttack still
  // null it already answers true.
  return Action && !Action->IsActive() && (!ActionAttack || !ActionAttack->IsActive());
}

bool GOAPActionInjuryOrochi::ValidateAction() { return Owner->IsAlive() && GOAPActionCommon::ValidateAction(); }

void GOAPActionInjuryOrochi::Deactivate() {
  // Ends the invulnerability that Update switched on for the counter-blow.
  Board().Invulnerable = false;
  Action = nullptr;
  ActionAttack = nullptr;
  if (WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit)) WSWrite(E_PropKey::E_EVENT, E_EventTypes::None);
}

}  // namespace sk
