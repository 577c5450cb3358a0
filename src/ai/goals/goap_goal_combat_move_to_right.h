#pragma once
// Side-step right, away from a comrade crowding the left, when there is ground to step on.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalCombatMoveToRight final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveToRight(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_RIGHT, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveToRight"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
