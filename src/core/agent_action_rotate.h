#pragma once
// Turn on the spot. Constructed and reset with no direction, no target and factor 1.
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class AgentActionRotate final : public AgentAction {
 public:
  AgentActionRotate() : AgentAction(E_Type::Rotate) {}
  void Reset() override {
    Direction = Vec3::Zero();
    Target.Reset();
    RotationModifier = 1;
  }

  Vec3 Direction;
  Handle<Agent> Target;
  float RotationModifier = 1;  // turn-rate factor
};

}  // namespace sk
