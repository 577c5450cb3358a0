#pragma once
// Raise the guard against a close target that faces the actor.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalDoBlock final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalDoBlock(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_DO_BLOCK, owner) {}

  const char* ClassName() const override { return "GOAPGoalDoBlock"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
