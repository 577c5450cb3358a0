/*
 * Plays a roll as two independent timers, one for turning and one for gliding, under an end time
 * taken from the clip. Initialize fixes both end points, so a target that moves later does not
 * bend the path. Update runs each timer until its flag is set and releases the state by the clock.
 * A short particle burst runs beside it as a routine on the owner.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "anim/anim_state_steps.h"
#include "core/agent.h"
#include "core/agent_action_roll.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kTurnRate = 1000;  // degrees per second: a half turn takes 0.18 s
constexpr float kEffectTime = 0.1f;

Vec3 Smoothstep(Vec3 a, Vec3 b, float t) {
  return {sk::Smoothstep(a.x, b.x, t), sk::Smoothstep(a.y, b.y, t), sk::Smoothstep(a.z, b.z, t)};
}
}  // namespace

void AnimStateRoll::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionRoll*>(action);
  BlackBoard& bb = BB();
  CurrentRotationTime = 0;
  CurrentMoveTime = 0;
  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  Vec3 dir;
  if (Agent* target = Action->ToTarget.Get()) {
    dir = (target->Position() - StartPosition).Normalized();
    // With the target 5 units away and a WeaponRange of 2, the glide covers 3 units.
    FinalPosition = target->Position() - dir * bb.WeaponRange;  // ends at striking distance
  } else {
    dir = Action->Direction;
    FinalPosition = StartPosition + Action->Direction * bb.RollDistance;
  }
  std::string_view clip = Set() ? Set()->GetRollAnim(bb.WeaponSelected, bb.WeaponState) : std::string_view();
  CrossFade(clip, 0.1f);
  float length = ClipLength(clip);
  // A zero direction has no facing to look along, so the starting rotation is kept.
  FinalRotation = dir == Vec3::Zero() ? StartRotation : LookRotation(dir);
  RotationTime = Angle(Transform->Forward(), dir) / kTurnRate;
  // For a 1 s clip the glide ends at 0.85 s and the state at 0.9 s, so the actor has arrived
  // before the release.
  MoveTime = length * 0.85f;
  // Zero durations count as done from the start, which keeps Update from dividing by them.
  PositionOK = MoveTime <= 0;
  RotationOk = RotationTime <= 0;
  EndOfStateTime = Now() + length * 0.9f;
  bb.MotionType = E_MotionType::Roll;

  SceneNode* sust = Transform->Find("sust");
  Effect = sust ? sust->GetComponent<ParticleEmitter>() : nullptr;
  if (Effect && Owner) Owner->StartRoutine(PlayEffectBriefly(Effect, kEffectTime));
}

// The emitter is looked up again after the wait because it may be gone by then; the handle then
// yields null and the stop is skipped.
TimedRoutine AnimStateRoll::PlayEffectBriefly(Handle<ParticleEmitter> effect, float seconds) {
  if (ParticleEmitter* e = effect.Get()) e->Play();
  co_await WaitForSeconds(seconds);
  if (ParticleEmitter* e = effect.Get()) e->Stop();
}

void AnimStateRoll::Update() {
  float dt = Dt();
  if (!RotationOk) {
    anim_steps::Tick(CurrentRotationTime, RotationTime, dt, RotationOk);
    Transform->SetRotation(Nlerp(StartRotation, FinalRotation, CurrentRotationTime / RotationTime));
  }
  if (!PositionOK) {
    anim_steps::Tick(CurrentMoveTime, MoveTime, dt, PositionOK);
    Vec3 point = Smoothstep(StartPosition, FinalPosition, CurrentMoveTime / MoveTime);
    // The step is measured from the actual position, not the previous point, so any deviation is
    // made up on the next frame. A refused step ends the glide, but the state still lasts until
    // EndOfStateTime.
    if (!Move(point - Transform->Position(), true)) PositionOK = true;
  }
  if (Now() >= EndOfStateTime) Release();
}

bool AnimStateRoll::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_ROLL) return false;
  return TakeOver(Action, action);
}

void AnimStateRoll::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
