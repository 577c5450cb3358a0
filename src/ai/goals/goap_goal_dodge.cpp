/*
 * Scores a dodge at the full ceiling while E_IN_DODGE is set to false and this goal is not the
 * actor's current one.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalDodge::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IN_DODGE, true);
}

float GOAPGoalDodge::GetMaxRelevancy() { return Board().GOAP_DodgeRelevancy; }

void GOAPGoalDodge::CalculateGoalRelevancy() {
  SetCeilingWhen(!IsCurrentGoal() && WSIs(E_PropKey::E_IN_DODGE, false));
}

float GOAPGoalDodge::DisableDelay() const { return Board().GOAP_DodgeDelay; }

}  // namespace sk
