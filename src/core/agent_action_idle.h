#pragma once
// Ends a combat move or a move.
#include "core/agent_action.h"

namespace sk {

class AgentActionIdle final : public AgentAction {
 public:
  AgentActionIdle() : AgentAction(E_Type::E_IDLE) {}
};

}  // namespace sk
