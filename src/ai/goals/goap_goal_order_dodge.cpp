/*
 * Turns a dodge order into a goal with a fixed score of 0.9, independent of GetMaxRelevancy, and
 * clears the order on deactivation.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalOrderDodge::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IN_DODGE, true);
}

float GOAPGoalOrderDodge::GetMaxRelevancy() { return Board().GOAP_DodgeRelevancy; }

void GOAPGoalOrderDodge::CalculateGoalRelevancy() {
  GoalRelevancy = !IsCurrentGoal() && WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_DODGE) ? 0.9f : 0.0f;
}

float GOAPGoalOrderDodge::DisableDelay() const { return 0.5f; }

void GOAPGoalOrderDodge::Deactivate() {
  // An order of another kind is left in place.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_DODGE)) WSWrite(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  GOAPGoalCommon::Deactivate();
}

}  // namespace sk
