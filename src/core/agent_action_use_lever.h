#pragma once
// Use an interactive object. Nothing is reset.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class InteractionGameObject;

class AgentActionUseLever final : public AgentAction {
 public:
  AgentActionUseLever() : AgentAction(E_Type::E_USE_LEVER) {}

  Handle<InteractionGameObject> InterObj;
  E_InteractionType Interaction = E_InteractionType::None;
};

}  // namespace sk
