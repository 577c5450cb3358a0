#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_action_play_anim.h"
#include "platform/clips/clip_player.h"

namespace sk {

namespace {
constexpr float kTurnRate = 100;  // degrees per second toward the desired target
}

void AnimStatePlayAnim::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::AnimationDrive;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStatePlayAnim::Initialize(AgentAction* action) {
  Action = action;
  std::string_view clip;
  if (action && action->Type == AgentAction::E_Type::E_PLAY_ANIM) {
    clip = static_cast<AgentActionPlayAnim*>(action)->AnimName;
  } else if (action && action->Type == AgentAction::E_Type::E_PLAY_IDLE_ANIM) {
    if (AnimSet* set = Set()) clip = set->GetIdleActionAnim(BB().WeaponSelected, BB().WeaponState);
  }
  if (clip.empty()) {
    if (action) action->SetFailed();
    Action = nullptr;
    Release();
    return;
  }
  // An action refused while another played is played now: it is running again, not failed (a
  // failed action would be retired to its pool while this state still holds it).
  if (action->IsFailed()) action->SetActive();
  RotationOk = true;
  if (AnimEngine) AnimEngine->Play(clip);
  EndOfStateTime = Now() + ClipLength(clip) * 0.9f;
}

void AnimStatePlayAnim::Update() {
  if (Agent* target = BB().DesiredTarget.Get()) {
    Vec3 dir = (target->Position() - Transform->Position()).Normalized();
    FinalRotation = LookRotation(dir);
    StartRotation = Transform->Rotation();
    float angle = Angle(Transform->Forward(), dir);
    if (angle > 0) {
      RotationOk = false;
      CurrentRotationTime = 0;
      RotationTime = angle / kTurnRate;
    }
  }
  if (!RotationOk) {
    CurrentRotationTime += Dt();
    if (CurrentRotationTime >= RotationTime) {
      CurrentRotationTime = RotationTime;
      RotationOk = true;
    }
    Transform->SetRotation(Nlerp(StartRotation, FinalRotation, CurrentRotationTime / RotationTime));
  }
  if (Now() >= EndOfStateTime) Release();
}

bool AnimStatePlayAnim::HandleNewAction(AgentAction* action) {
  // Not absorbed: the machine leaves and re-enters this state with the newer clip.
  if (action->Type == AgentAction::E_Type::E_PLAY_ANIM && Action) action->SetFailed();
  return false;
}

void AnimStatePlayAnim::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
