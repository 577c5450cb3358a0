#pragma once
// Declared kind with no creator and no handler.
#include "core/agent_action.h"

namespace sk {

class AgentActionIncommingAttack final : public AgentAction {
 public:
  AgentActionIncommingAttack() : AgentAction(E_Type::E_INCOMMING_ATTACK) {}
};

}  // namespace sk
