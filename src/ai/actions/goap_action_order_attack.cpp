/*
 * Carries out an attack order: picks a target, fills an attack agent action from the blackboard
 * and uses up the order. IsActionComplete then waits for the blow to end, or for a new order that
 * continues the combo. Target choice scores the zone's enemies by direction and distance.
 */
#include "ai/actions/goap_actions.h"

#include "ai/goals/i_planner_zone.h"
#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "platform/random.h"

namespace sk {

void GOAPActionOrderAttack::InitAction() {
  Pre(E_PropKey::E_IN_WEAPONS_RANGE, true);
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::E_ATTACK_TARGET, true);
  SetPlanning(4, 0, true);
}

void GOAPActionOrderAttack::Activate() {
  BlackBoard& bb = Board();
  Agent* target = GetBestTarget(false);
  // Written even when null: the attack action then carries only DesiredDirection and no target.
  bb.DesiredTarget = target;
  auto* a = Take<AgentActionAttack>(AgentActionFactory::E_Type::E_ATTACK);
  bool fatality = false;
  if (a) {
    a->Hit = false;
    a->AttackPhaseDone = false;
    a->Target = target;
    a->AttackType = bb.DesiredAttackType;
    a->AttackDir = bb.DesiredDirection;
    a->Data = bb.DesiredAttackPhase;
    // A lying target overrides the requested attack type and phase; Data is null here without an
    // AnimSet, which the check below allows for.
    if (target && target->BlackBoard.MotionType == E_MotionType::Knockdown) {
      a->Data = Owner->AnimSet ? Owner->AnimSet->GetFirstAttackAnim(bb.WeaponSelected, E_AttackType::Fatality) : nullptr;
      a->AttackType = E_AttackType::Fatality;
      fatality = true;
    }
    if ((a->Data && a->Data->FullCombo) || fatality)
      Owner->SoundPlayBerserk();
    else if (Random::Range(0, 100) < 20)
      Owner->SoundPlayPrepareAttack();
  }
  Action = a;
  Send(a);
  // Uses up the order, so an E_ATTACK seen later by IsActionComplete comes from a new press.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_ATTACK)) WSWrite(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  LastAttacketTarget = target;
}

bool GOAPActionOrderAttack::IsActionComplete() {
  auto* a = static_cast<AgentActionAttack*>(Action);
  if (!a) return false;
  // Read from the blackboard, not from a->Data, which was fixed when this blow was sent.
  const AnimAttackData* phase = Board().DesiredAttackPhase;
  // The next press chains into the combo once this blow's hit phase is over.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_ATTACK) && a->AttackPhaseDone && phase && !phase->FirstAttackInCombo)
    return true;
  return !a->IsActive();
}

void GOAPActionOrderAttack::Deactivate() { LastAttacketTarget.Reset(); }

// Each zone enemy within 5 m scores by how well it lines up with the hero's facing (0.2) and
// the stick (0.5), by nearness (0.2), plus 0.1 for the one attacked last; the best score above
// 0 wins, the earlier one in the list on a tie.
Agent* GOAPActionOrderAttack::GetBestTarget(bool hasToBeKnockdown) const {
  IPlannerZone* zone = IPlannerZone::Instance();
  const std::vector<Handle<Agent>>* enemies = zone ? zone->CurrentZoneEnemies() : nullptr;
  if (!enemies) return nullptr;
  Vec3 p = Owner->Position();
  Vec3 forward = Owner->Forward();
  Vec3 stick = Board().DesiredDirection;
  const Agent* last = LastAttacketTarget.Get();
  Agent* best = nullptr;
  float bestScore = 0;
  for (const Handle<Agent>& h : *enemies) {
    Agent* e = h.Get();
    if (!e || e->IsInvulnerable() || (hasToBeKnockdown && !e->IsKnockedDown())) continue;
    Vec3 to = e->Position() - p;
    float d = to.Magnitude();
    if (d > 5) continue;
    Vec3 u = to.Normalized();
    // Take two enemies 2.5 m away, neither attacked last: one straight ahead but 90 degrees off
    // the stick gets 0.2 + 0.25 + 0.1 = 0.55, one along the stick but 90 degrees off the facing
    // gets 0.1 + 0.5 + 0.1 = 0.7, so the stick decides.
    float score = (e == last ? 0.1f : 0.0f) + 0.2f * (1 - Angle(u, forward) / 180) + 0.5f * (1 - Angle(u, stick) / 180) +
                  0.2f * (1 - d / 5);
    if (score > bestScore) {
      bestScore = score;
      best = e;
    }
  }
  return best;
}

}  // namespace sk
