#pragma once
// Strike the target when angry (or berserk) enough and in combat range.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalKillTarget final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalKillTarget(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_KILL_TARGET, owner) {}

  const char* ClassName() const override { return "GOAPGoalKillTarget"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool Activate(GOAPPlan* plan) override;
  // Rage share of its maximum, or the berserk share when that is larger.
  static float TargetRatio(const BlackBoard& bb);

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
