#pragma once
// The hero's order to use the object in reach.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalOrderUseWorldObject final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderUseWorldObject(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_USE, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderUseWorldObject"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
