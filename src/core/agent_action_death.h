#pragma once
// Die of a blow (the fields of AgentActionFromBlow).
#include "core/agent_action_injury.h"

namespace sk {

class AgentActionDeath final : public AgentActionFromBlow {
 public:
  AgentActionDeath() : AgentActionFromBlow(E_Type::E_DEATH) {}
};

}  // namespace sk
