#pragma once
// The hero's attack order: plan the order-attack action while the order stands.
#include "ai/goals/goap_goal_common.h"

namespace sk {

class GOAPGoalOrderAttack final : public GOAPGoalCommon {
 public:
  explicit GOAPGoalOrderAttack(Agent* owner) : GOAPGoalCommon(E_GOAPGoals::E_ORDER_ATTACK, owner) {}

  const char* ClassName() const override { return "GOAPGoalOrderAttack"; }
  void InitGoal() override;
  float GetMaxRelevancy() override;
  void CalculateGoalRelevancy() override;
  bool ReplanRequired() override;
  void Deactivate() override;

 protected:
  float DisableDelay() const override;
};

}  // namespace sk
