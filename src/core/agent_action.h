#pragma once
// A request from control (planner actions, the player's orders) to an actor's body: move, strike,
// block, react, die, play a clip. Taken from AgentActionFactory, filled by its creator, handed to
// BlackBoard::ActionAdd, run by an animation state that sets the outcome, and retired to the pool
// by the blackboard. The object stays valid (and its fields readable) until it is retired.
#include <cstdint>
#include <string_view>
#include <string>

#include "core/agent_action_factory.h"

namespace sk {

class AgentAction {
 public:
  using E_Type = AgentActionFactory::E_Type;
  enum class E_State : int32_t { E_ACTIVE = 0, E_SUCCESS = 1, E_FAILED = 2, E_UNUSED = 3 };

  explicit AgentAction(E_Type type) : Type(type) {}
  virtual ~AgentAction() = default;
  AgentAction(const AgentAction&) = delete;
  AgentAction& operator=(const AgentAction&) = delete;

  // Diagnostics only (allocates).
  virtual std::string ToString() const;
  // Restores what the kind resets when taken from the pool; everything else keeps its last value.
  virtual void Reset() {}

  bool IsActive() const { return Status == E_State::E_ACTIVE; }
  bool IsFailed() const { return Status == E_State::E_FAILED; }
  void SetSuccess() { Status = E_State::E_SUCCESS; }
  void SetFailed() { Status = E_State::E_FAILED; }
  void SetUnused() { Status = E_State::E_UNUSED; }
  void SetActive() { Status = E_State::E_ACTIVE; }

  const E_Type Type;
  E_State Status = E_State::E_UNUSED;

 private:
  friend class AgentActionFactory;
  int32_t inActionSlot_ = -1;  // index in the factory's handed-out list, -1 while spare
};

std::string_view ActionStateName(AgentAction::E_State state);
std::string_view ActionTypeName(AgentAction::E_Type type);

}  // namespace sk
