#pragma once
// Raise the guard. Nothing is reset.
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class Agent;

class AgentActionBlock final : public AgentAction {
 public:
  AgentActionBlock() : AgentAction(E_Type::E_BLOCK) {}

  Handle<Agent> Attacker;  // whom to face
  float Time = 0;  // seconds to hold the guard
};

}  // namespace sk
