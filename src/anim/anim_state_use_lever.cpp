/*
 * Runs the use of an object in two phases: align with its entry node, then play the clip while
 * attached to that node. Initialize stores the entry pose, Update moves toward it and calls
 * StartUse once both rotation and position are done. StartUse triggers the object and sets the end
 * time. Release undoes the attachment before the base class releases the state.
 */
#include "anim/anim_states.h"

#include <algorithm>
#include <cmath>

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action_use_lever.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "core/interaction_game_object.h"

namespace sk {

namespace {
Vec3 EaseOut(Vec3 a, Vec3 b, float t) { return {sk::EaseOut(a.x, b.x, t), sk::EaseOut(a.y, b.y, t), sk::EaseOut(a.z, b.z, t)}; }
}  // namespace

void AnimStateUseLever::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::None;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateUseLever::Initialize(AgentAction* action) {
  Action = static_cast<AgentActionUseLever*>(action);
  StartRotation = Transform->Rotation();
  StartPosition = Transform->Position();
  InteractionGameObject* object = Action ? Action->InterObj.Get() : nullptr;
  SceneNode* entry = object ? object->GetEntryTransform() : nullptr;
  if (!entry) {
    Log("%s: use without an object to use; failed", Transform->Name().c_str());
    if (Action) Action->SetFailed();
    Action = nullptr;
    Release();
    return;
  }
  // Refused while another use ran, and now played: running again (see the play-anim state).
  if (Action->IsFailed()) Action->SetActive();
  entry_ = entry->Handle();
  FinalRotation = LookRotation(entry->Forward());
  FinalPosition = entry->Position();
  CurrentMoveTime = 0;
  RotationOk = false;
  PositionOK = false;
  RotationProgress = 0;
  MoveTime = 0.1f;
  State = E_State::E_PREPARING_FOR_USE;
}

void AnimStateUseLever::Update() {
  if (!Action) {
    Release();
    return;
  }
  float dt = Dt();
  if (State == E_State::E_PREPARING_FOR_USE) {
    // Turn and step run on separate clocks: with RotationSmooth 5 the turn needs 0.2 s, while the
    // step takes 0.1 s, so use begins when the slower one ends.
    RotationProgress = std::min(1.0f, RotationProgress + dt * BB().RotationSmooth);
    if (RotationProgress >= 1) RotationOk = true;
    Transform->SetRotation(Nlerp(StartRotation, FinalRotation, RotationProgress));
    if (!PositionOK) {
      CurrentMoveTime = std::min(MoveTime, CurrentMoveTime + dt);
      if (CurrentMoveTime >= MoveTime) PositionOK = true;
      Vec3 point = EaseOut(StartPosition, FinalPosition, CurrentMoveTime / MoveTime);
      // A refused step counts as arrived; otherwise an obstacle would keep the state in
      // preparation forever.
      if (!Move(point - Transform->Position(), true)) PositionOK = true;
    }
    if (RotationOk && PositionOK) {
      State = E_State::E_USING;
      StartUse();
    }
  } else if (Now() >= EndOfStateTime) {
    Release();
  }
}

void AnimStateUseLever::StartUse() {
  // Both handles are resolved again because the object may have disappeared during the approach.
  // The clip is then looked up for None and the object's duration counts as zero.
  InteractionGameObject* object = Action->InterObj.Get();
  SceneNode* entry = entry_.Get();
  std::string_view clip;
  if (AnimSet* set = Set()) clip = set->GetUseAnim(object ? object->InteractionType : E_InteractionObjects::None, Action->Interaction);
  CrossFade(clip, 0.1f);
  float duration = object ? object->DoInteraction(Action->Interaction) : 0.0f;
  // The longer of the two decides: a 1.2 s clip on an object that moves for 3 s holds the state
  // for 3 s.
  EndOfStateTime = Now() + std::max(ClipLength(clip), duration);
  BB().MotionType = E_MotionType::None;
  if (entry) {
    SceneNode* parent = Transform->Parent();
    // The old parent must be recorded before SetParent replaces it; an empty handle stands for an
    // actor that had none.
    originalParent_ = parent ? parent->Handle() : NodeHandle();
    Transform->SetParent(entry, true);  // ride along with the lever or lift
  }
}

// The parent check limits the detaching to an actor that is really attached, so a release during
// the approach leaves the hierarchy alone. Resetting entry_ makes a repeated call skip this step.
void AnimStateUseLever::Release() {
  // Always let go of the object first, also when another action interrupts the use.
  if (entry_.IsValid() && Transform->Parent() == entry_.Get()) Transform->SetParent(originalParent_.Get(), true);
  entry_.Reset();
  AnimState::Release();
}

// A second use is marked failed and declined, not absorbed. If the machine then enters this state
// with it, Initialize sets it active again.
bool AnimStateUseLever::HandleNewAction(AgentAction* action) {
  if (action->Type == AgentAction::E_Type::E_USE_LEVER && Action) action->SetFailed();
  return false;
}

void AnimStateUseLever::OnDeactivate() {
  Finish(Action);
}

}  // namespace sk
