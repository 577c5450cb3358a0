#pragma once
// Dodge roll. Reset clears ToTarget; Direction keeps its last value.
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class AgentActionRoll final : public AgentAction {
 public:
  AgentActionRoll() : AgentAction(E_Type::E_ROLL) {}
  void Reset() override {
    ToTarget.Reset();
  }

  Vec3 Direction;  // roll direction
  Handle<Agent> ToTarget;  // roll toward this actor, may be none
};

}  // namespace sk
