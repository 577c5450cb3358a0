#pragma once
// Sheathe the weapon now and then after standing idle unalerted.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalCalm final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalCalm(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_CALM, owner) {}

  const char* ClassName() const override { return "GOAPGoalCalm"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
