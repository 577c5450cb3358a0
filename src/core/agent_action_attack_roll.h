#pragma once
// The mini-boss's rolling attack. Nothing is reset: the creator sets both fields.
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class Agent;
class AnimAttackData;

class AgentActionAttackRoll final : public AgentAction {
 public:
  AgentActionAttackRoll() : AgentAction(E_Type::E_ATTACK_ROLL) {}

  const AnimAttackData* Data = nullptr;
  Handle<Agent> Target;
};

}  // namespace sk
