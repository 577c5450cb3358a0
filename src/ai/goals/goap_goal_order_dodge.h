#pragma once
// The hero's dodge order. Reports 0 while it runs, so it never challenges itself.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalOrderDodge final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderDodge(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_DODGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderDodge"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
