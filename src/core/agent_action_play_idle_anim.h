#pragma once
// Play the clip table's taunt.
#include "core/agent_action.h"

namespace sk {

class AgentActionPlayIdleAnim final : public AgentAction {
 public:
  AgentActionPlayIdleAnim() : AgentAction(E_Type::E_PLAY_IDLE_ANIM) {}
};

}  // namespace sk
