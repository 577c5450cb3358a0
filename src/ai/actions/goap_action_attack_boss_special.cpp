/*
 * Plays a taunt and then, from Update, a berserk blow. ActionTount is set during the first stage
 * and ActionAttack during the second; Action points at whichever is current, so the inherited
 * ValidateAction watches the right one.
 */
#include "ai/actions/goap_actions.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_play_idle_anim.h"

namespace sk {

void GOAPActionAttackBossSpecial::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Pre(E_PropKey::E_LOOKING_AT_TARGET, true);
  Eff(E_PropKey::E_ATTACK_TARGET, false);
  SetPlanning(2, 50, false);
}

bool GOAPActionAttackBossSpecial::ValidateContextPreconditions(Agent* /*agent*/) { return BerserkReady(); }

void GOAPActionAttackBossSpecial::Activate() {
  // The blow of an earlier special is forgotten: its pooled object may serve someone else now.
  ActionAttack = nullptr;
  Board().ReactOnHits = false;
  Owner->SoundPlayBerserk();
  ActionTount = Take<AgentActionPlayIdleAnim>(AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM);
  Action = ActionTount;
  Send(ActionTount);
}

void GOAPActionAttackBossSpecial::Update() {
  if (ActionTount && !ActionTount->IsActive()) {
    // Clearing it makes this branch run once per activation and lets IsActionComplete move on to
    // the blow.
    ActionTount = nullptr;
    Board().ReactOnHits = false;
    ActionAttack = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
    if (ActionAttack) {
      ActionAttack->Hit = false;
      ActionAttack->AttackPhaseDone = false;
      ActionAttack->Data =
          Owner->AnimSet ? Owner->AnimSet->GetFirstAttackAnim(Board().WeaponSelected, E_AttackType::Berserk) : nullptr;
      ActionAttack->AttackDir = Owner->Forward();
    }
    Action = ActionAttack;
    Send(ActionAttack);
  }
  // Reactions come back as soon as the hit phase is done, while the rest of the blow may still be
  // playing.
  if (ActionAttack && ActionAttack->AttackPhaseDone) Board().ReactOnHits = true;
}

bool GOAPActionAttackBossSpecial::IsActionComplete() {
  // An ended taunt is not completion: the pointer stays set until Update has swapped the taunt for
  // the blow.
  if (ActionTount) return false;
  return ActionAttack && !ActionAttack->IsActive();
}

void GOAPActionAttackBossSpecial::Deactivate() {
  Board().Berserk = Board().BerserkMin;
  ActionTount = nullptr;
}

}  // namespace sk
