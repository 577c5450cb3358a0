/*
 * Drives an actor's walking frame by frame from the direction and speed limits on its blackboard.
 * Initialize captures the start and goal rotations, then Update turns first and moves once the
 * remaining angle is small. Speed eases toward its limit, and the motion type derived from it
 * selects the clip. A lost action or a refused step releases the state.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_action_move.h"

namespace sk {

namespace {
constexpr float kTurnBeforeWalking = 40;  // degrees left to turn before the hero starts moving
}

void AnimStateMove::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  PlayMoveAnim(BB().MotionType);
}

void AnimStateMove::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionMove*>(action);
  FinalRotation = LookRotation(BB().DesiredDirection);
  StartRotation = Transform->Rotation();
  BB().MotionType = MotionFromSpeed();
  RotationProgress = 0;
}

void AnimStateMove::PlayMoveAnim(E_MotionType motion) {
  BlackBoard& bb = BB();
  bb.MotionType = motion;
  if (AnimSet* set = Set())
    CrossFade(set->GetMoveAnim(motion, E_MoveType::Forward, bb.WeaponSelected, bb.WeaponState), 0.2f);
}

void AnimStateMove::Update() {
  if (!Action || !Action->IsActive()) {
    Release();
    return;
  }
  BlackBoard& bb = BB();
  float dt = Dt();
  // Progress is a fraction of the whole turn, not an angle: with RotationSmooth 5 it reaches 1
  // after 0.2 s, whatever the angle.
  RotationProgress = std::min(1.0f, RotationProgress + dt * bb.RotationSmooth);
  Quat rotation = Slerp(StartRotation, FinalRotation, RotationProgress);
  Transform->SetRotation(rotation);
  // A half turn holds the actor in place until progress reaches about 0.78, where 40 of the 180
  // degrees remain.
  if (Angle(rotation, FinalRotation) > kTurnBeforeWalking) return;

  // The walk speed is a floor, so a small MoveSpeedModifier cannot pull the target speed below it.
  MaxSpeed = std::max(bb.MaxWalkSpeed, bb.MaxRunSpeed * bb.MoveSpeedModifier);
  bb.Speed = Lerp(bb.Speed, MaxSpeed, Clamp01(bb.SpeedSmooth * dt));
  bb.MoveDir = bb.DesiredDirection;
  if (!Move(bb.MoveDir * bb.Speed * dt, true)) {
    Release();
    return;
  }
  E_MotionType motion = MotionFromSpeed();
  // Cross-fading only on a change keeps the 0.2 s fade from restarting each frame.
  if (motion != bb.MotionType) PlayMoveAnim(motion);
}

bool AnimStateMove::HandleNewAction(AgentAction* action) {
  switch (action->Type) {
    case AgentAction::E_Type::E_MOVE:
      return TakeOver(Action, action);
    case AgentAction::E_Type::E_WEAPON_SHOW:
      action->SetSuccess();
      PlayMoveAnim(MotionFromSpeed());
      return true;
    case AgentAction::E_Type::E_IDLE:
      // Stops the walk; the machine has no state for the idle action itself.
      return StopForIdle(action);
    default:
      return false;
  }
}

void AnimStateMove::OnDeactivate() {
  BB().Speed = 0;
  Finish(Action);
}

}  // namespace sk
