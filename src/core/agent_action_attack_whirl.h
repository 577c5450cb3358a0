#pragma once
// The double-sword fighter's whirl attack. Nothing is reset.
#include "core/agent_action.h"

namespace sk {

class AnimAttackData;

class AgentActionAttackWhirl final : public AgentAction {
 public:
  AgentActionAttackWhirl() : AgentAction(E_Type::E_ATTACK_WHIRL) {}

  const AnimAttackData* Data = nullptr;
};

}  // namespace sk
