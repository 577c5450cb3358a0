/*
 * Steps through a fixed series of stagger clips, one for each accepted blow. CurrentPhase starts
 * at 0 on entry and only HandleNewAction advances it; PlayPhase turns it into a clip and a
 * deadline, and Update releases the state when that deadline passes.
 */
#include "anim/anim_states.h"

#include "anim/anim_set.h"
#include "core/agent.h"
#include "core/agent_action_injury.h"

namespace sk {

void AnimStateInjuryPhased::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  BlackBoard& bb = BB();
  bb.MotionType = E_MotionType::Injury;
  bb.MoveDir = Vec3::Zero();
  bb.Speed = 0;
}

void AnimStateInjuryPhased::Initialize(AgentAction* action) {
  CurrentPhase = 0;
  Action = static_cast<AgentActionInjury*>(action);
  PlayPhase();
}

void AnimStateInjuryPhased::PlayPhase() {
  std::string_view clip = Set() ? Set()->GetInjuryPhaseAnim(CurrentPhase) : std::string_view();
  CrossFade(clip, 0.1f);
  // The deadline restarts with each phase: with clips of 1 second, a blow at 0.4 moves the end to
  // 1.4.
  EndOfStateTime = Now() + ClipLength(clip);
  BB().MotionType = E_MotionType::None;
}

void AnimStateInjuryPhased::Update() {
  if (Now() >= EndOfStateTime) Release();
}

bool AnimStateInjuryPhased::HandleNewAction(AgentAction* action) {
  if (action->Type != AgentAction::E_Type::E_INJURY) return false;
  // Phases run 0, 1, 2, so two further blows are taken and the next is refused without touching
  // the running clip or its deadline.
  if (CurrentPhase >= kLastPhase) {
    action->SetFailed();
    return true;
  }
  if (Action && Action != action) Action->SetSuccess();
  SetFinished(false);
  ++CurrentPhase;
  Action = static_cast<AgentActionInjury*>(action);
  PlayPhase();
  return true;
}

void AnimStateInjuryPhased::OnDeactivate() {
  Finish(Action);
  BB().MotionType = E_MotionType::None;
}

}  // namespace sk
