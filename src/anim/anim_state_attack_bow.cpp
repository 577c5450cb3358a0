/*
 * Plays one bow shot per attack action, with turning, firing and ending each driven by its own
 * timer. Activation picks the facing and turns the record's times into absolute moments. Each
 * frame then corrects the aim, advances the turn, fires once the hit time has passed and finally
 * checks for the end. A new attack restarts all of this in place.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "anim/i_projectile_manager.h"
#include "core/agent.h"
#include "core/agent_action_attack.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kTargetTurnRate = 180;  // degrees per second toward a target
constexpr float kFreeTurnRate = 1040;   // toward the attack direction when there is no target
constexpr float kAimRate = 100;         // re-aiming while the clip plays
constexpr float kArrowHeight = 1.5f;
constexpr float kArrowSpeed = 15;
}  // namespace

void AnimStateAttackBow::Initialize(AgentAction* action) {
  SetFinished(false);
  Action = static_cast<AgentActionAttack*>(action);
  BlackBoard& bb = BB();
  AnimAttackData = RecordOrFail(Action);
  if (!AnimAttackData) return;
  StartRotation = Transform->Rotation();
  Action->AttackPhaseDone = false;
  Action->Hit = false;
  if (Agent* target = Action->Target.Get()) {
    anim_steps::Facing f = anim_steps::FacingTo(*Transform, target);
    FinalRotation = anim_steps::LookOr(f.dir, StartRotation);
    // A target 90 degrees away takes 0.5 s to face; the same angle toward a bare attack direction
    // takes under 0.09 s.
    RotationTime = f.angle / kTargetTurnRate;
  } else {
    Vec3 dir = Action->AttackDir;
    FinalRotation = anim_steps::LookOr(dir, StartRotation);
    RotationTime = dir.SqrMagnitude() > 0 ? Angle(Transform->Forward(), dir) / kFreeTurnRate : 0;
  }
  RotationOk = RotationTime <= 0;
  CurrentRotationTime = 0;

  const sk::AnimAttackData& data = *AnimAttackData;
  CrossFade(data.AnimName, 0.1f);
  float now = Now();
  // The longer of the two wins: a 1 s clip with an attack end of 1.4 s holds the state for 1.4 s.
  // A missing clip counts as 0, leaving the record's time.
  EndOfStateTime = now + std::max(ClipLength(data.AnimName), data.AttackEndTime);
  FireTime = now + data.HitTime;
  bb.MotionType = E_MotionType::Attack;
}

void AnimStateAttackBow::Update() {
  if (!Action) return;
  anim_steps::ReAim(*Transform, Action->Target.Get(), kAimRate, StartRotation, FinalRotation, CurrentRotationTime,
                    RotationTime, RotationOk);
  anim_steps::TimedTurn(*Transform, StartRotation, FinalRotation, CurrentRotationTime, RotationTime, RotationOk, Dt());
  // Checked before the end of the state, so one long frame that passes both moments still shoots.
  if (!Action->Hit && Now() >= FireTime) Fire();
  if (Now() >= EndOfStateTime) Release();
}

void AnimStateAttackBow::Fire() {
  // Marks the shot as spent even when there is no projectile manager, which keeps the next frames
  // from firing again.
  Action->Hit = true;
  if (IProjectileManager* arrows = IProjectileManager::Instance())
    arrows->SpawnArrow(Owner, Transform->Position() + Vec3::Up() * kArrowHeight, Transform->Forward(), kArrowSpeed,
                       AnimAttackData->HitDamage);
  Owner->SoundPlayHit();
}

bool AnimStateAttackBow::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_ATTACK) return false;
  return TakeOver(Action, action);
}

void AnimStateAttackBow::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
