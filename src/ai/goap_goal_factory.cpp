#include "ai/goap_goal_factory.h"

#include "ai/goap_goal.h"

namespace sk {

std::unique_ptr<GOAPGoal> GOAPGoalFactory::Create(E_GOAPGoals type, Agent* agent) {
  std::unique_ptr<GOAPGoal> goal;
  switch (type) {
    // The goal classes register here as they are written; E_BOSS_ATTACK has none.
    default:
      break;
  }
  if (goal) {
    goal->GoalType = type;
    goal->Owner = agent;
    goal->InitGoal();
  }
  return goal;
}

}  // namespace sk
