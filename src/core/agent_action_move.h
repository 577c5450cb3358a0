#pragma once
// The player's free move. Nothing is reset.
#include "core/agent_action.h"

namespace sk {

class AgentActionMove final : public AgentAction {
 public:
  // Same members as the other move enumeration of the agent actions, but a type of its own.
  enum class E_MoveType : int32_t { E_MT_FORWARD = 0, E_MT_BACKWARD = 1, E_STRAFE_LEFT = 2, E_STRAFE_RIGHT = 3 };

  AgentActionMove() : AgentAction(E_Type::E_MOVE) {}

  E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
};

}  // namespace sk
