#pragma once
// A combat step or run around the target. Reset restores distances, move and motion; Target keeps
// its last value.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class Agent;

class AgentActioCombatMove final : public AgentAction {
 public:
  AgentActioCombatMove() : AgentAction(E_Type::E_COMBAT_MOVE) {}
  void Reset() override {
    DistanceToMove = 0;
    MinDistanceToTarget = 0;
    MoveType = E_MoveType::Forward;
    MotionType = E_MotionType::Walk;
  }

  Handle<Agent> Target;  // whom to keep facing
  float DistanceToMove = 0;  // stop after this distance
  float MinDistanceToTarget = 0;  // stop when closer than this to the target
  E_MoveType MoveType = E_MoveType::None;
  E_MotionType MotionType = E_MotionType::Walk;  // Walk for steps, Run for combat runs
};

}  // namespace sk
