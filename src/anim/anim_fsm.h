#pragma once
// The finite state machine of an actor's body. It receives the actor's AgentActions (through
// AnimComponent), decides which state carries out each one and switches states; the states play
// clips, move the actor and report back through the action's status. One subclass per kind of
// actor, differing in its state list and in which action kind selects which state.
//
// Owned by AnimComponent; lives as long as the actor's node. Initialize builds the states once
// and re-selects the default (idle) state on every pool activation; Reset ends the running
// states when the actor goes back to its pool. Dispatch is synchronous inside
// BlackBoard::ActionAdd. No allocation after the first Initialize.
#include <memory>
#include <vector>

#include "core/agent_action.h"

namespace sk {

class Agent;
class AnimState;
class ClipPlayer;

class AnimFSM {
 public:
  AnimFSM(ClipPlayer* animEngine, Agent* owner);
  virtual ~AnimFSM();
  AnimFSM(const AnimFSM&) = delete;
  AnimFSM& operator=(const AnimFSM&) = delete;

  virtual void Initialize();
  virtual void DoAction(AgentAction* action);

  void UpdateAnimStates();
  void Reset();
  void ProgressToNextStage(AgentAction* action);

  // Index into AnimStates of the state that plays this action kind, -1 when the machine ignores
  // the kind. A listed index whose state is not built refuses the action (E_FAILED, one log line).
  virtual int StateIndexFor(AgentAction::E_Type type) const = 0;
  // Diagnostics: the machine class name.
  virtual const char* Name() const = 0;

  AnimState* State(int index) const;
  int StateCount() const { return static_cast<int>(AnimStates.size()); }

  // In the order of the machine's E_MyAnimState; a null entry is a state this build lacks.
  std::vector<std::unique_ptr<AnimState>> AnimStates;
  AnimState* CurrentAnimState = nullptr;
  AnimState* NextAnimState = nullptr;
  AnimState* DefaultAnimState = nullptr;
  ClipPlayer* AnimEngine = nullptr;
  Agent* Owner = nullptr;

 protected:
  // Fills AnimStates, index by index; runs once, from the first Initialize.
  virtual void CreateStates() = 0;

  template <class S>
  void Put(int index, std::unique_ptr<S> state) {
    if (index >= static_cast<int>(AnimStates.size())) AnimStates.resize(static_cast<size_t>(index) + 1);
    AnimStates[static_cast<size_t>(index)] = std::move(state);
  }

 private:
  bool created_ = false;
};

}  // namespace sk
