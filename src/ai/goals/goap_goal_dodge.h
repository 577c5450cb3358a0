#pragma once
// Roll away. Reports 0 while it runs, so it never challenges itself.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalDodge final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalDodge(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_DODGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalDodge"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
