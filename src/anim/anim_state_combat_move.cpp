/*
 * Moves an enemy relative to its target while turning to face it. Each Update aims first, then
 * steps only if the facing is close enough, and takes the step direction from the body's own axes,
 * so strafing while turning bends the path around the target. Speed, MoveDir and MoveType live on
 * the blackboard, while the distance covered is kept here.
 */
#include "anim/anim_states.h"

#include <algorithm>

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_actio_combat_move.h"

namespace sk {

namespace {
constexpr float kTurnBeforeStepping = 40;  // degrees
}

void AnimStateCombatMove::Initialize(AgentAction* action) {
  Action = static_cast<AgentActioCombatMove*>(action);
  UpdateFinalRotation();
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::Walk;
  RotationProgress = 0;
  MovedDistance = 0;
  bb.MoveType = E_MoveType::None;
  UpdateMoveType();
}

void AnimStateCombatMove::UpdateMoveType() {
  BlackBoard& bb = BB();
  bb.MoveType = Action->MoveType;
  if (AnimSet* set = Set())
    CrossFade(set->GetMoveAnim(Action->MotionType, bb.MoveType, bb.WeaponSelected, bb.WeaponState), 0.2f);
  MaxSpeed = Action->MotionType == E_MotionType::Run ? bb.MaxRunSpeed : bb.MaxCombatMoveSpeed;
}

void AnimStateCombatMove::UpdateFinalRotation() {
  Agent* target = Action->Target.Get();
  if (!target) return;
  Vec3 dir = (target->Position() - Transform->Position()).Normalized();
  FinalRotation = LookRotation(dir);
  StartRotation = Transform->Rotation();
  if (!(FinalRotation == StartRotation)) RotationProgress = 0;
}

void AnimStateCombatMove::Update() {
  if (!Action) {
    Release();
    return;
  }
  BlackBoard& bb = BB();
  float dt = Dt();
  UpdateFinalRotation();
  RotationProgress = std::min(1.0f, RotationProgress + dt * bb.RotationSmoothInMove);
  Quat rotation = Slerp(StartRotation, FinalRotation, RotationProgress);
  Transform->SetRotation(rotation);
  if (Angle(rotation, FinalRotation) > kTurnBeforeStepping) return;

  // Speed closes a share of the gap each frame: from 0 toward 4 with a share of 0.1 it becomes
  // 0.4, then 0.76.
  bb.Speed = Lerp(bb.Speed, MaxSpeed, Clamp01(bb.SpeedSmooth * dt));
  switch (bb.MoveType) {
    case E_MoveType::Forward: bb.MoveDir = Transform->Forward(); break;
    case E_MoveType::Backward: bb.MoveDir = -Transform->Forward(); break;
    case E_MoveType::StrafeRight: bb.MoveDir = Transform->Right(); break;
    case E_MoveType::StrafeLeft: bb.MoveDir = -Transform->Right(); break;
    default: bb.MoveDir = Vec3::Zero(); break;
  }
  if (!Move(bb.MoveDir * bb.Speed * dt, true)) Release();
  // Adds the distance asked for, not the distance made, so an actor sliding along an obstacle
  // still uses up its DistanceToMove.
  MovedDistance += bb.Speed * dt;
  if (MovedDistance > Action->DistanceToMove) Release();
  if (Action->MinDistanceToTarget > bb.DistanceToTarget) Release();
}

bool AnimStateCombatMove::HandleNewAction(AgentAction* action) {
  switch (action->Type) {
    case AgentAction::E_Type::E_COMBAT_MOVE:
      return TakeOver(Action, action);
    case AgentAction::E_Type::E_WEAPON_SHOW:
      action->SetSuccess();
      // The move clip depends on the weapon and its state, so it is chosen again after a draw or
      // sheathe.
      if (Action) UpdateMoveType();
      return true;
    case AgentAction::E_Type::E_IDLE:
      return StopForIdle(action);
    default:
      return false;
  }
}

void AnimStateCombatMove::OnDeactivate() {
  BB().Speed = 0;
  Finish(Action);
}

}  // namespace sk
