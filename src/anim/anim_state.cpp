/*
 * Gives every body state its link to the actor and the tools it acts with: displacement with
 * ground snapping, clip fades, attack record lookup and the blade trail routines. A move goes
 * through one shared step that lifts, presses down and records the contact flags. The two public
 * variants then judge those flags differently and undo a move they reject. The trail runs as a
 * routine on the owner across many frames, and starts a second routine for the dust so that both
 * fade side by side.
 */
#include "anim/anim_state.h"

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action_attack.h"
#include "platform/clips/clip_player.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/actor_renderer.h"
#include "platform/render/blade_trail.h"
#include "platform/render/material.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr uint32_t kGroundLayerMask = 1024;  // layer 10
constexpr float kGroundProbe = 3;
constexpr float kGravityStep = 9;  // units per second pressed down each move, to hug slopes
}  // namespace

// Without an owner or its node, Transform stays null and later moves return false. The controller
// is looked up once, here.
AnimState::AnimState(ClipPlayer* animEngine, Agent* owner) : AnimEngine(animEngine), Owner(owner) {
  if (owner && owner->NodePtr()) {
    Transform = owner->NodePtr();
    RootTransform = Transform->Find("root");
    controller_ = Transform->GetComponent<CharacterController>();
  }
}

AnimState::~AnimState() = default;

void AnimState::OnActivate(AgentAction* action) {
  // Cleared before Initialize, because Initialize may release the state at once, as it does when
  // an attack has no record; the other order would wipe that out.
  SetFinished(false);
  Initialize(action);
}

BlackBoard& AnimState::BB() const { return Owner->BlackBoard; }
AnimSet* AnimState::Set() const { return Owner->AnimSet; }
float AnimState::Now() { return Time::TimeSinceLevelLoad(); }
float AnimState::Dt() { return Time::DeltaTime(); }

float AnimState::ClipLength(std::string_view clip) const {
  return AnimEngine && !clip.empty() ? AnimEngine->ClipLength(clip) : 0.0f;
}

E_MotionType AnimState::MotionFromSpeed() const {
  const BlackBoard& bb = BB();
  // Sprint is tested first, since such a speed normally passes the run test too. With a walk limit
  // of 2 and a run limit of 4, speed 5 gives Run, and exactly 6 is still Run because the
  // comparison is strict.
  if (bb.Speed > bb.MaxRunSpeed * 1.5f) return E_MotionType::Sprint;
  if (bb.Speed > bb.MaxWalkSpeed * 1.5f) return E_MotionType::Run;
  return E_MotionType::Walk;
}

bool AnimState::MoveCore(Vec3 velocity, Vec3& start, E_CollisionFlags& flags) {
  flags = kCollisionNone;
  // Reset before the early returns, so a move that could not start reports no contact and no
  // travel instead of the previous results.
  lastFlags_ = kCollisionNone;
  lastDelta_ = Vec3::Zero();
  if (!Transform) return false;
  start = Transform->Position();
  CharacterController* cc = controller_.Get();
  if (!cc) {
    if (!reportedNoController_) {
      // Set once and kept, so a state without a controller logs a single line rather than one per
      // frame.
      reportedNoController_ = true;
      Log("%s: no CharacterController, the actor cannot move", Transform->Name().c_str());
    }
    return false;
  }
  float dt = Dt();
  // Lift first so that the downward press finds the ground again even on a step down.
  Transform->SetPosition(start + Vec3::Up() * dt);
  // The velocity is already a displacement for this frame; only the press is scaled by dt. At dt
  // 0.02 the lift is 0.02 and the press 0.18, so the actor is asked to sink 0.16 below its start.
  flags = cc->Move(velocity + Vec3(0, -kGravityStep * dt, 0));
  lastFlags_ = flags;
  return true;
}

bool AnimState::Move(Vec3 velocity, bool slide) {
  Vec3 start;
  E_CollisionFlags flags;
  if (!MoveCore(velocity, start, flags)) return false;
  bool ok = (flags & kCollisionBelow) != 0 && (slide || (flags & kCollisionSides) == 0);
  if (!ok) Transform->SetPosition(start);
  // Measured after the possible put-back, so a rejected move reports a zero delta while the flags
  // still tell what was touched.
  lastDelta_ = Transform->Position() - start;
  return ok;
}

bool AnimState::MoveEx(Vec3 velocity) {
  Vec3 start;
  E_CollisionFlags flags;
  if (!MoveCore(velocity, start, flags)) return false;
  bool ok = flags != kCollisionNone;
  if (!ok) {
    RaycastHit hit;
    PhysicsWorld* world = PhysicsWorld::Current();
    // The ray starts from the moved position, not the old one, so it asks whether there is ground
    // under the destination. With no physics world, a move without contact is rejected.
    ok = world && world->Raycast(Transform->Position(), -Vec3::Up(), kGroundProbe, kGroundLayerMask, hit);
  }
  if (!ok) Transform->SetPosition(start);
  lastDelta_ = Transform->Position() - start;
  return ok;
}

void AnimState::CrossFade(std::string_view clip, float fadeInTime) {
  if (!AnimEngine || clip.empty()) return;
  if (AnimEngine->IsPlaying(clip))
    AnimEngine->CrossFadeQueued(clip, fadeInTime, E_QueueMode::PlayNow);
  else
    AnimEngine->CrossFade(clip, fadeInTime);
}

TimedRoutine AnimState::ShowTrail(AnimAttackData* data, float speed, float delay, bool /*critical*/,
                                  float dustDelay) {
  if (!data || !data->Trail.IsValid()) co_return;
  if (dustDelay < 0) dustDelay = 0;
  if (SceneNode* parent = data->Parent.Get()) {
    // Only the heading: the trail lies flat whatever the actor's tilt.
    float yaw = Transform->Rotation().EulerAngles().y;
    parent->SetPositionAndRotation(Transform->Position() + Vec3::Up() * 0.15f, Quat::Euler(0, yaw, 0));
  }
  data->Trail->SetActive(true);
  if (auto* blade = data->Trail->GetComponent<BladeTrail>())
    blade->Follow(Transform->GetComponentInChildren<ActorRenderer>());
  if (SceneNode* dust = data->Dust.Get()) dust->SetActive(false);
  Color tint = Color::White();
  if (data->Material) data->Material->SetTintColor(tint);

  if (data->Dust.IsValid()) {
    co_await WaitForSeconds(dustDelay);
    // Started as its own routine, so the dust fades while this one is still waiting or fading the
    // blade.
    if (data->Dust.IsValid() && Owner) Owner->StartRoutine(ShowTrailDust(data));
  }
  co_await WaitForSeconds(delay - dustDelay);

  // The rig may be gone (scene change) while we waited: every step re-checks the trail.
  while (data->Trail.IsValid()) {
    tint.a -= Dt() * speed;
    if (tint.a < 0) tint.a = 0;
    if (data->Material) data->Material->SetTintColor(tint);
    if (tint.a <= 0) {
      data->Trail->SetActive(false);
      break;
    }
    co_await NextFrame();
  }
}

TimedRoutine AnimState::ShowTrailDust(AnimAttackData* data) {
  if (!data || !data->Dust.IsValid()) co_return;
  data->Dust->SetActive(true);
  Color tint = Color::White();
  if (data->MaterialDust) data->MaterialDust->SetTintColor(tint);
  if (ClipPlayer* dustClips = data->AnimationDust.Get()) {
    dustClips->State("Anim_Dust").SetSpeed(2);
    dustClips->Play("Anim_Dust");
  }
  while (data->Dust.IsValid()) {
    // Alpha falls by 3 per second, so the dust is gone after about a third of a second.
    tint.a -= 3 * Dt();
    if (tint.a < 0) tint.a = 0;
    if (data->MaterialDust) data->MaterialDust->SetTintColor(tint);
    if (tint.a <= 0) {
      data->Dust->SetActive(false);
      break;
    }
    co_await NextFrame();
  }
}

// The pointer is taken by reference so that a failure also clears the caller's field. A later
// Finish then finds null and cannot turn the failed attack into a success. A record found in the
// table is stored in the action, and callers must stop when null comes back.
AnimAttackData* AnimState::RecordOrFail(AgentActionAttack*& attack) {
  if (!attack->Data && Set()) attack->Data = Set()->GetFirstAttackAnim(BB().WeaponSelected, attack->AttackType);
  // The tables own their records mutably; the trail routine fades the record's rig.
  auto* record = const_cast<AnimAttackData*>(attack->Data);
  if (!record) {
    Log("AnimAttackData == null");
    attack->SetFailed();
    attack = nullptr;
    Release();
  }
  return record;
}

bool AnimState::StopForIdle(AgentAction* action) {
  action->SetSuccess();
  Release();
  return false;
}

}  // namespace sk
