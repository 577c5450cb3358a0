/*
 * Declares the goal that gets an alerted actor's weapon into its hands, by overriding the
 * relevancy, satisfaction and delay hooks of GOAPGoalCommon.
 */
#pragma once
// Draw the weapon once alerted.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalAlert final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalAlert(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ALERT, owner) {}

  const char* ClassName() const override { return "GOAPGoalAlert"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool IsSatisfied() override;

 protected:
  // Read from the blackboard, so the delay can differ between actors.
  float DisableDelay() const override;
};

}  // namespace sk
