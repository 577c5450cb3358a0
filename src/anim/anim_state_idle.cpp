#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "platform/scene_node.h"
#include "core/agent_action_weapon_show.h"
#include "platform/clips/clip_player.h"

namespace sk {

void AnimStateIdle::Initialize(AgentAction* action) {
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
  if (!WeaponAction) PlayIdle();
  // Entered for a draw or sheathe that the previous state did not take: perform it here, so the
  // weapon changes and the action ends instead of waiting for its sender's time-out.
  if (action && action->Type == AgentAction::E_Type::E_WEAPON_SHOW && action->IsActive())
    StartWeaponAction(static_cast<AgentActionWeaponShow*>(action));
}

bool AnimStateIdle::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_WEAPON_SHOW) return false;
  StartWeaponAction(static_cast<AgentActionWeaponShow*>(action));
  return true;
}

void AnimStateIdle::StartWeaponAction(AgentActionWeaponShow* action) {
  // A second draw while one runs replaces it; the first is done rather than left pending.
  if (WeaponAction && WeaponAction != action) WeaponAction->SetSuccess();
  AnimSet* set = Set();
  E_WeaponType weapon = BB().WeaponSelected;
  std::string_view clip;
  if (set) clip = action->Show ? set->GetShowWeaponAnim(weapon) : set->GetHideWeaponAnim(weapon);
  TimeToFinishWeaponAction = Now() + ClipLength(clip) * (action->Show ? 0.8f : 0.9f);
  if (AnimEngine && !clip.empty()) AnimEngine->CrossFade(clip, 0.1f);
  WeaponAction = action;
}

void AnimStateIdle::Update() {
  if (!WeaponAction || Now() < TimeToFinishWeaponAction) return;
  WeaponAction->SetSuccess();
  WeaponAction = nullptr;
  PlayIdle();
}

void AnimStateIdle::OnDeactivate() {
  Finish(WeaponAction);
}

void AnimStateIdle::PlayIdle() {
  if (AnimSet* set = Set()) CrossFade(set->GetIdleAnim(BB().WeaponSelected, BB().WeaponState), 0.2f);
}

}  // namespace sk
