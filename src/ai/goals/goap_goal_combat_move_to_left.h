#pragma once
// Side-step left, away from a comrade crowding the right, when there is ground to step on.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalCombatMoveToLeft final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveToLeft(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_LEFT, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveToLeft"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
