/*
 * Turns an actor in place with a matching turn clip. Initialize picks the goal direction from the
 * target, the action's direction or the current facing, in that order, and derives both the turn
 * time and the end time. Update eases the rotation between the two stored poses and releases the
 * state once the end time has passed. A further rotate action is taken over in place.
 */
#include "anim/anim_states.h"

#include <algorithm>
#include <cmath>

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_action_rotate.h"

namespace sk {

namespace {
constexpr float kLookAhead = 0.5f;  // seconds: turn to where a moving target will be
}

void AnimStateRotate::OnActivate(AgentAction* action) {
  // Initialize still sees the previous state's motion (a blocking actor turns with block steps).
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateRotate::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionRotate*>(action);
  CurrentRotationTime = 0;
  StartRotation = Transform->Rotation();
  Vec3 forward = Transform->Forward();
  Vec3 dir;
  if (Agent* target = Action->Target.Get()) {
    const BlackBoard& tb = target->BlackBoard;
    // A target moving at 4 units per second is aimed at 2 units ahead of its present position.
    dir = (target->Position() + tb.MoveDir * tb.Speed * kLookAhead - Transform->Position()).Normalized();
  } else if (Action->Direction != Vec3::Zero()) {
    dir = Action->Direction;
  } else {
    dir = forward;
  }
  BlackBoard& bb = BB();
  // A positive dot product with the right axis means the goal lies to the right; exactly ahead or
  // behind gives zero and counts as left.
  E_RotationType turn = Dot(dir, Transform->Right()) > 0 ? E_RotationType::Right : E_RotationType::Left;
  AnimName = Set() ? Set()->GetRotateAnim(bb.MotionType, turn) : std::string_view();
  CrossFade(AnimName, 0.01f);
  FinalRotation = LookRotation(dir);
  float rate = bb.RotationSmooth * 360;
  // With RotationSmooth 2 the rate is 720 degrees per second, so a quarter turn takes 0.125 s. A
  // rate of zero gives no turn instead of a division by zero.
  RotationTime = rate > 0 ? Angle(forward, dir) / rate : 0;
  if (RotationTime <= 0) {
    RotationTime = 0;
    EndOfStateTime = Now();
    Release();
    return;
  }
  // The state lasts whole cycles of the turn clip, so the feet end where they started.
  float length = ClipLength(AnimName);
  // A 0.5 s turn with a 0.4 s clip needs two cycles, so the state lasts 0.8 s. Without a clip
  // length the turn time itself is used.
  EndOfStateTime = Now() + (length > 0 ? length * std::ceil(RotationTime / length) : RotationTime);
}

void AnimStateRotate::Update() {
  if (!Action) {
    Release();
    return;
  }
  if (RotationTime > 0) {
    CurrentRotationTime = std::min(RotationTime, CurrentRotationTime + Dt() * Action->RotationModifier);
    Transform->SetRotation(Nlerp(StartRotation, FinalRotation, Smoothstep(0, 1, CurrentRotationTime / RotationTime)));
  }
  if (Now() >= EndOfStateTime) Release();
}

bool AnimStateRotate::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::Rotate) return false;
  return TakeOver(Action, action);
}

void AnimStateRotate::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
