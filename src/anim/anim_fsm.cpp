/*
 * Runs one current state at a time and decides when it gives way to another. A new action is
 * offered to the current state first; if that declines, the subclass maps the action's kind to a
 * state and the machine switches to it at once. A state that finishes by itself is replaced by the
 * default on the next tick. NextAnimState is only set for the duration of a switch.
 */
#include "anim/anim_fsm.h"

#include <string>

#include "anim/anim_state.h"
#include "core/agent.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {

AnimFSM::AnimFSM(ClipPlayer* animEngine, Agent* owner) : AnimEngine(animEngine), Owner(owner) {}
// Defined where AnimState is complete, since destroying AnimStates deletes the states.
AnimFSM::~AnimFSM() = default;

AnimState* AnimFSM::State(int index) const {
  if (index < 0 || index >= StateCount()) return nullptr;
  return AnimStates[static_cast<size_t>(index)].get();
}

void AnimFSM::Initialize() {
  if (!created_) {
    created_ = true;
    CreateStates();
    // Index 0 is the default by position, so each subclass must put its idle state there.
    DefaultAnimState = State(0);
  }
  CurrentAnimState = DefaultAnimState;
  // The null action marks an entry that no action asked for. The state being replaced gets no
  // OnDeactivate here; Reset does that when the actor is deactivated.
  if (CurrentAnimState) CurrentAnimState->OnActivate(nullptr);
  NextAnimState = nullptr;
}

void AnimFSM::DoAction(AgentAction* action) {
  if (!action) return;
  // A state that returns true has taken the action over itself, so it keeps running and no lookup
  // follows.
  if (CurrentAnimState && CurrentAnimState->HandleNewAction(action)) {
    NextAnimState = nullptr;
    return;
  }
  int index = StateIndexFor(action->Type);
  if (index < 0) return;  // not this machine's kind: stays active for its sender's time-outs
  AnimState* next = State(index);
  if (!next) {
    // The machine lists a state for this kind that this build does not have yet.
    std::string what = action->ToString();
    Log("%s on %s: no state plays %s yet; failed", Name(),
        Owner && Owner->NodePtr() ? Owner->Node().Name().c_str() : "?", what.c_str());
    action->SetFailed();
    return;
  }
  NextAnimState = next;
  ProgressToNextStage(action);
}

void AnimFSM::ProgressToNextStage(AgentAction* action) {
  if (!NextAnimState) return;
  if (CurrentAnimState) {
    // The old state is fully closed before the new one opens, so its cleanup cannot undo what the
    // new state sets up.
    CurrentAnimState->Release();
    CurrentAnimState->OnDeactivate();
  }
  CurrentAnimState = NextAnimState;
  CurrentAnimState->OnActivate(action);
  NextAnimState = nullptr;
}

void AnimFSM::UpdateAnimStates() {
  if (!CurrentAnimState) return;
  // The default is entered and updated in the same tick, so no frame passes without a state being
  // updated.
  if (CurrentAnimState->IsFinished() && DefaultAnimState) {
    CurrentAnimState->OnDeactivate();
    CurrentAnimState = DefaultAnimState;
    CurrentAnimState->OnActivate(nullptr);
  }
  CurrentAnimState->Update();
}

void AnimFSM::Reset() {
  for (auto& state : AnimStates) {
    if (!state || state->IsFinished()) continue;
    state->OnDeactivate();
    // Marking the state finished makes a second Reset skip it, so OnDeactivate is not run twice.
    state->SetFinished(true);
  }
}

}  // namespace sk
