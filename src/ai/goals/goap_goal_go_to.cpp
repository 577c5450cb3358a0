/*
 * Scores walking at the full ceiling while MotionType is None and E_AT_TARGET_POS is set to false;
 * if that property is unset, the score is 0.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalGoTo::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
}

float GOAPGoalGoTo::GetMaxRelevancy() { return Board().GOAP_GoToRelevancy; }

void GOAPGoalGoTo::CalculateGoalRelevancy() {
  SetCeilingWhen(Board().MotionType == E_MotionType::None && WSIs(E_PropKey::E_AT_TARGET_POS, false));
}

float GOAPGoalGoTo::DisableDelay() const { return Board().GOAP_GoToDelay; }

}  // namespace sk
