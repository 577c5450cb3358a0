/*
 * Walks an actor to a point, steering straight at it again each frame. Update lowers the speed
 * limit near the goal, turns, steps, and then judges the step by the distance left before and
 * after it. Arrival, a failed move and a blocking wall all lead to the same Release. The clip
 * follows the real speed: PlayMoveAnim stores the chosen motion on the blackboard, and Update
 * compares against that to see when the clip must change.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_action_go_to.h"
#include "platform/clips/clip_player.h"
#include "platform/physics/collision_flags.h"

namespace sk {

namespace {
// The limits are squares, to be compared with SqrMagnitude without a root: 0.3 * 0.3 is 0.09 and
// 1.5 * 1.5 is 2.25.
constexpr float kArrivedSqr = 0.09f;        // within 0.3 units
constexpr float kSlowDownSprintSqr = 0.25f;  // last 0.5 units of a sprint
constexpr float kSlowDownSqr = 2.25f;        // last 1.5 units otherwise
}  // namespace

void AnimStateGoTo::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  // Action is tested after the base call because the clip needs the motion that Initialize takes
  // from it.
  if (Action) PlayMoveAnim(Action->Motion);
}

void AnimStateGoTo::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionGoTo*>(action);
  BlackBoard& bb = BB();
  Vec3 facePoint = Action->FinalPosition;
  Agent* target = bb.DesiredTarget.Get();
  if (bb.LookType == E_LookType::TrackTarget && target) facePoint = target->Position();
  Vec3 dir = facePoint - Transform->Position();
  dir.y = 0;
  dir = dir.Normalized();
  StartRotation = Transform->Rotation();
  // No direction (already there): keep the current facing rather than a stale one.
  FinalRotation = dir == Vec3::Zero() ? StartRotation : LookRotation(dir);
  bb.MotionType = MotionFromSpeed();
  switch (Action->Motion) {
    case E_MotionType::Sprint: MaxSpeed = bb.MaxSprintSpeed; break;
    case E_MotionType::Run: MaxSpeed = bb.MaxRunSpeed; break;
    default: MaxSpeed = bb.MaxWalkSpeed; break;
  }
  RotationProgress = 0;
}

void AnimStateGoTo::PlayMoveAnim(E_MotionType motion) {
  BlackBoard& bb = BB();
  bb.MotionType = motion;
  AnimSet* set = Set();
  AnimName = set ? set->GetMoveAnim(motion, E_MoveType::Forward, bb.WeaponSelected, bb.WeaponState) : std::string_view();
  CrossFade(AnimName, 0.2f);
}

void AnimStateGoTo::Update() {
  if (!Action) {
    Release();
    return;
  }
  BlackBoard& bb = BB();
  float dt = Dt();
  Vec3 toGoal = Action->FinalPosition - Transform->Position();
  float slowDown = Action->Motion == E_MotionType::Sprint ? kSlowDownSprintSqr : kSlowDownSqr;
  // Only the limit drops; Speed eases down to it over the next frames. A runner 1.4 units away
  // (1.96 squared) is already slowing, while a sprinter keeps its pace until 0.5. Update does not
  // raise the limit again.
  if (toGoal.SqrMagnitude() < slowDown) MaxSpeed = bb.MaxWalkSpeed;

  Agent* target = bb.DesiredTarget.Get();
  if (bb.LookType == E_LookType::TrackTarget && target)
    FinalRotation = LookRotation((target->Position() - Transform->Position()).Normalized());
  // The turn runs once from StartRotation. When progress reaches 1 the actor simply holds
  // FinalRotation, which keeps following a tracked target.
  RotationProgress = std::min(1.0f, RotationProgress + dt * bb.RotationSmooth);
  Transform->SetRotation(Slerp(StartRotation, FinalRotation, RotationProgress));

  bb.Speed = Lerp(bb.Speed, MaxSpeed, Clamp01(bb.SpeedSmooth * dt));
  bb.MoveDir = toGoal.Normalized();
  // Must be taken from the position before Move, as the wall test below compares it with the
  // distance after the step.
  float before = toGoal.SqrMagnitude();
  bool moved = Move(bb.MoveDir * bb.Speed * dt, true);
  float after = (Action->FinalPosition - Transform->Position()).SqrMagnitude();
  // Sliding is allowed, but a step that a wall stops without bringing the actor any closer ends
  // the walk: pressing into the wall would never arrive.
  if (moved && (LastMoveFlags() & kCollisionSides) != 0 && after >= before) moved = false;

  if (moved && after >= kArrivedSqr) {
    E_MotionType motion = MotionFromSpeed();
    // Changes clip only when the motion differs; calling this each frame would keep restarting the
    // cross-fade.
    if (motion != bb.MotionType) PlayMoveAnim(motion);
  } else {
    Release();
  }
}

bool AnimStateGoTo::HandleNewAction(AgentAction* action) {
  switch (action->Type) {
    case AgentAction::E_Type::E_GOTO:
      return TakeOver(Action, action);
    case AgentAction::E_Type::E_WEAPON_SHOW:
      action->SetSuccess();
      PlayMoveAnim(MotionFromSpeed());
      return true;
    default:
      return false;
  }
}

void AnimStateGoTo::OnDeactivate() {
  // Leaves the clip at normal playback speed for whichever state plays it next.
  if (AnimEngine && !AnimName.empty()) AnimEngine->State(AnimName).SetSpeed(1);
  BB().Speed = 0;
  Finish(Action);
}

}  // namespace sk
