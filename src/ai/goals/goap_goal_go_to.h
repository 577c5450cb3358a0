#pragma once
// Walk to the blackboard's desired position when standing and not there yet.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalGoTo final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalGoTo(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_GOTO, owner) {}

  const char* ClassName() const override { return "GOAPGoalGoTo"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
