#pragma once
// Walk or run to a position. Nothing is reset.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/math3d.h"

namespace sk {

class AgentActionGoTo final : public AgentAction {
 public:
  // Same members as the other move enumeration of the agent actions, but a type of its own.
  enum class E_MoveType : int32_t { E_MT_FORWARD = 0, E_MT_BACKWARD = 1, E_STRAFE_LEFT = 2, E_STRAFE_RIGHT = 3 };

  AgentActionGoTo() : AgentAction(E_Type::E_GOTO) {}

  Vec3 FinalPosition;
  E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
  E_MotionType Motion = E_MotionType::None;  // Run or Sprint
};

}  // namespace sk
