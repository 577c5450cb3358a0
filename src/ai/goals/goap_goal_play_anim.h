/*
 * Declares a goal that adds no state of its own and keeps the inherited rule that it is satisfied
 * when its plan is done or absent.
 */
#pragma once
// Play the clip asked for through Agent::PlayAnim.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalPlayAnim final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalPlayAnim(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_PLAY_ANIM, owner) {}

  const char* ClassName() const override { return "GOAPGoalPlayAnim"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
