/*
 * Sprints the actor to a point one weapon range short of its target, with a brief dust puff at the
 * start. Activate fixes that point once; Update only times the dust. The action becomes invalid
 * when the target is gone or dead, and Deactivate records weapon range only if it was really
 * reached.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_go_to.h"
#include "platform/game_time.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"

namespace sk {

void GOAPActionGoToMeleeRange::InitAction() {
  Eff(E_PropKey::E_IN_WEAPONS_RANGE, true);
  SetPlanning(3, 70, true);
}

GOAPActionGoToMeleeRange::GOAPActionGoToMeleeRange(Agent* owner)
    : GOAPActionCommon(E_GOAPAction::gotoMeleeRange, owner) {
  SceneNode* node = owner ? owner->Transform : nullptr;
  if (!node && owner && owner->NodePtr()) node = owner->NodePtr();
  SceneNode* dust = node ? node->FindInDescendants("sust") : nullptr;
  Effect = dust ? dust->GetComponent<ParticleEmitter>() : nullptr;
}

void GOAPActionGoToMeleeRange::Activate() {
  Action = nullptr;
  Agent* target = Target();
  if (!target) return;
  // Backs off from the target along the line to it: with the target 10 m away and a WeaponRange of
  // 2, the run ends 8 m ahead.
  FinalPos = target->Position() - DirectionTo(*target) * Board().WeaponRange;
  auto* a = Take<AgentActionGoTo>(AgentActionFactory::E_Type::E_GOTO);
  if (a) {
    a->MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    a->Motion = E_MotionType::Sprint;
    a->FinalPosition = FinalPos;
  }
  Action = a;
  Send(a);
  if (Effect && (FinalPos - Owner->Position()).Magnitude() > 0.5f) {
    // A short puff at the start of the sprint.
    Effect->Play();
    EffectStopTime = Time::TimeSinceLevelLoad() + 0.1f;
  }
}

void GOAPActionGoToMeleeRange::Update() {
  if (EffectStopTime >= 0 && Time::TimeSinceLevelLoad() >= EffectStopTime) {
    if (Effect) Effect->Stop();
    EffectStopTime = -1;
  }
}

bool GOAPActionGoToMeleeRange::IsActionComplete() {
  // Without a target Activate leaves Action null, which does not count as complete; ValidateAction
  // rejects that case instead.
  if (!Action) return false;
  if (!Action->IsActive()) return true;
  return Board().DistanceToTarget < Board().WeaponRange * 0.5f;
}

bool GOAPActionGoToMeleeRange::ValidateAction() {
  Agent* target = Target();
  if (!target || !target->IsAlive()) return false;
  return GOAPActionCommon::ValidateAction();
}

void GOAPActionGoToMeleeRange::Deactivate() {
  if (Target() && Board().DistanceToTarget < Board().WeaponRange) WSWrite(E_PropKey::E_IN_WEAPONS_RANGE, true);
  // An interrupted sprint can end before the 0.1 s are up, so the dust is stopped here too.
  if (EffectStopTime >= 0 && Effect) Effect->Stop();
  EffectStopTime = -1;
}

}  // namespace sk
