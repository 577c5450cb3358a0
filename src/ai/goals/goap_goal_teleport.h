#pragma once
// Move to the teleport marker the actor was given.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalTeleport final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalTeleport(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_TELEPORT, owner) {}

  const char* ClassName() const override { return "GOAPGoalTeleport"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
