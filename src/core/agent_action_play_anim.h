#pragma once
// Play a named clip. Nothing is reset; a reused spare keeps its string's capacity, so setting a
// name does not allocate in steady state.
#include <string>

#include "core/agent_action.h"

namespace sk {

class AgentActionPlayAnim final : public AgentAction {
 public:
  AgentActionPlayAnim() : AgentAction(E_Type::E_PLAY_ANIM) {}

  std::string AnimName;  // clip to play
};

}  // namespace sk
