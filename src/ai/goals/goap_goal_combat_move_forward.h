#pragma once
// Close in to combat range; the further away, the more it matters.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalCombatMoveForward final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCombatMoveForward(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_COMBAT_MOVE_FORWARD, owner) {}

  const char* ClassName() const override { return "GOAPGoalCombatMoveForward"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsPlanValid() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
