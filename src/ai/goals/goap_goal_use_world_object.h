#pragma once
// Use the interactive object the actor was sent to.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalUseWorldObject final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalUseWorldObject(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_USE_WORLD_OBJECT, owner) {}

  const char* ClassName() const override { return "GOAPGoalUseWorldObject"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
