#pragma once
// Makes the goal class of a kind for an actor (type and owner set, InitGoal called), or null
// for a kind without a class.
#include <memory>

#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPGoal;

class GOAPGoalFactory {
 public:
  static std::unique_ptr<GOAPGoal> Create(E_GOAPGoals type, Agent* agent);
};

}  // namespace sk
