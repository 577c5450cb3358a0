#pragma once
// Play the hit, knockdown or death the receive operations wrote as the event. The only
// critical goal, and never delayed, so a second hit is answered as soon as it is written.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalReactToDamage final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalReactToDamage(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_REACT_TO_DAMAGE, owner) {}

  const char* ClassName() const override { return "GOAPGoalReactToDamage"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  void SetDisableTime() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
