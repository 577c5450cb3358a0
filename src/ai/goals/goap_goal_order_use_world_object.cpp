/*
 * Turns a use order into a goal at the full ceiling and clears the order on deactivation; the plan
 * is to make E_USE_WORLD_OBJECT false.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalOrderUseWorldObject::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, false);
}

float GOAPGoalOrderUseWorldObject::GetMaxRelevancy() { return Board().GOAP_UseWorlObjectRelevancy; }

void GOAPGoalOrderUseWorldObject::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_USE));
}

float GOAPGoalOrderUseWorldObject::DisableDelay() const { return Board().GOAP_UseWorlObjectDelay; }

void GOAPGoalOrderUseWorldObject::Deactivate() {
  GOAPGoalCommon::Deactivate();
  // Checked first, so an order of another kind is not erased.
  if (WSIs(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_USE)) WSWrite(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}

}  // namespace sk
