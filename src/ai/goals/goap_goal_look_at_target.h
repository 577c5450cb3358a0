#pragma once
// Turn to face the target; one degree off is worth 0.01.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalLookAtTarget final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalLookAtTarget(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_LOOK_AT_TARGET, owner) {}

  const char* ClassName() const override { return "GOAPGoalLookAtTarget"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;
  bool IsPlanValid() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
