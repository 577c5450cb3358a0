/*
 * Turns a standing attack order into a goal at the full ceiling, asks for a new plan after each
 * finished one while the order remains, and clears the order on deactivation.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalOrderAttack::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
}

float GOAPGoalOrderAttack::GetMaxRelevancy() { return Board().GOAP_KillTargetRelevancy; }

void GOAPGoalOrderAttack::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_ATTACK));
}

float GOAPGoalOrderAttack::DisableDelay() const { return Board().GOAP_KillTargetDelay; }

bool GOAPGoalOrderAttack::ReplanRequired() {
  // The order stands after the strike: plan it again.
  return IsPlanDone() && WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_ATTACK);
}

void GOAPGoalOrderAttack::Deactivate() {
  // Only an attack order is cleared, so a different order written meanwhile survives.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_ATTACK)) WSWrite(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  GOAPGoalCommon::Deactivate();
}

}  // namespace sk
