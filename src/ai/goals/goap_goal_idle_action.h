#pragma once
// Taunt after standing idle with the weapon drawn for a while.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalIdleAction final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalIdleAction(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_IDLE_ANIM, owner) {}

  const char* ClassName() const override { return "GOAPGoalIdleAction"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
