/*
 * Scores at the full ceiling while E_USE_WORLD_OBJECT is true and wants it false, sharing its
 * ceiling and delay settings with the goal for use orders.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalUseWorldObject::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, false);
}

float GOAPGoalUseWorldObject::GetMaxRelevancy() { return Board().GOAP_UseWorlObjectRelevancy; }

void GOAPGoalUseWorldObject::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_USE_WORLD_OBJECT, true));
}

float GOAPGoalUseWorldObject::DisableDelay() const { return Board().GOAP_UseWorlObjectDelay; }

}  // namespace sk
