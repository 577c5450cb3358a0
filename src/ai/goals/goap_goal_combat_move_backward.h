#pragma once
// Step back out of combat range when afraid, more so when the target is very near.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalCombatMoveBackward final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveBackward(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_BACKWARD, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveBackward"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
