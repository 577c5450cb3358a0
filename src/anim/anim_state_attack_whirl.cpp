/*
 * Drives a spinning attack that turns toward the hero, creeps forward and deals damage at
 * intervals until most of the clip has played. All timing is fixed on entry from the clip length,
 * and each frame compares the clock with those moments. Turning, advancing and the effect run
 * independently of one another. Leaving the state stops the actor and gives the effect back.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "anim/i_game_zone_hits.h"
#include "core/agent.h"
#include "core/agent_action_attack_whirl.h"
#include "core/i_combat_effects_manager.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kHitInterval = 0.75f;
constexpr float kMaxSpeed = 2;
constexpr float kEffectMargin = 1;  // the effect and sound start 1 s in and stop 1 s before the end
constexpr float kMoveAfter = 0.1f;  // fraction of the clip before the whirl advances
}  // namespace

void AnimStateAttackWhirl::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  Effect.Reset();
}

const AnimAttackData* AnimStateAttackWhirl::Record() const {
  if (Action && Action->Data) return Action->Data;
  return Set() ? Set()->GetWhirlAttackAnim() : nullptr;
}

void AnimStateAttackWhirl::Initialize(AgentAction* action) {
  MoveOk = true;
  Action = static_cast<AgentActionAttackWhirl*>(action);
  // Read after Action is set, because the lookup prefers the record the action carries.
  const AnimAttackData* data = Record();
  std::string_view clip = data ? std::string_view(data->AnimName) : std::string_view();
  CrossFade(clip, 0.2f);
  UpdateFacing();
  BB().MotionType = E_MotionType::Walk;
  RotationProgress = 0;
  float now = Now();
  clipLength_ = ClipLength(clip);
  startTime_ = now;
  // For a 5 s clip the state ends at 4.5 s, the effect runs from 1 s to 4 s and the advance begins
  // after 0.5 s.
  TimeToEndState = now + clipLength_ * 0.9f;
  NoHitTimer = now + kHitInterval;
  Owner->PlayLoopSound(Owner->BerserkSound(), kEffectMargin, clipLength_ - kEffectMargin, 0.5f, 0.9f);
  TimeToStartEffect = now + kEffectMargin;
  TimeToEndEffect = now + clipLength_ - kEffectMargin;
  MaxSpeed = kMaxSpeed;
}

void AnimStateAttackWhirl::UpdateFacing() {
  IGameZoneHits* zone = IGameZoneHits::Instance();
  Agent* player = zone ? zone->PlayerAgent() : nullptr;
  if (!player) return;
  Vec3 d = (player->Position() - Transform->Position()).Normalized();
  // Standing exactly on the hero gives no direction, so the previous goal is kept.
  if (d.SqrMagnitude() <= 0) return;
  FinalRotation = LookRotation(d);
  StartRotation = Transform->Rotation();
  // Each frame starts from the current facing, so the turn keeps following the hero.
  if (!(FinalRotation == StartRotation)) RotationProgress = 0;
}

void AnimStateAttackWhirl::Update() {
  BlackBoard& bb = BB();
  float dt = Dt();
  float now = Now();
  UpdateFacing();
  // While the facing is off, progress restarts at zero each frame, so a step covers a share of the
  // remaining angle: a smoothing of 5 at dt 0.02 turns 10% of it, and the turn slows as it closes.
  RotationProgress = std::min(1.0f, RotationProgress + dt * bb.RotationSmoothInMove);
  Transform->SetRotation(Slerp(StartRotation, FinalRotation, RotationProgress));

  if (MoveOk && now - startTime_ > clipLength_ * kMoveAfter) {
    bb.Speed = Smoothstep(bb.Speed, MaxSpeed, bb.SpeedSmooth * dt);
    bb.MoveDir = Transform->Forward();
    // Walls are slid along, so a rejected move means no ground. The flag then stays false until
    // the next Initialize, which ends both the advance and the hit checks.
    MoveOk = Move(bb.MoveDir * bb.Speed * dt, true);
    if (NoHitTimer < now) {
      if (IGameZoneHits* zone = IGameZoneHits::Instance()) zone->DoDamageToPlayer(Owner, Record(), bb.WeaponRange);
      NoHitTimer = now + kHitInterval;
    }
  }

  if (Effect.IsValid()) {
    if (now > TimeToEndEffect) ReturnEffect();
  } else if (TimeToStartEffect < now && now < TimeToEndEffect) {
    if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) Effect = fx->PlayWhirlEffect(*Transform);
  }

  if (TimeToEndState < now) Release();
}

void AnimStateAttackWhirl::ReturnEffect() {
  if (!Effect.IsValid()) return;
  if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) fx->ReturnWhirlEffect(Effect);
  Effect.Reset();
}

void AnimStateAttackWhirl::OnDeactivate() {
  Finish(Action);
  // Clears the whirl's speed so that it does not carry over into the next state.
  BB().Speed = 0;
  ReturnEffect();
}

}  // namespace sk
