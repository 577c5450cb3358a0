/*
 * Offers a step to the right at the full ceiling or not at all, for an alerted actor that looks at
 * its target with a comrade on its left.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "ai/goals/goal_probes.h"
#include "core/agent.h"

namespace sk {

void GOAPGoalCombatMoveToRight::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::MoveToRight, true);
}

float GOAPGoalCombatMoveToRight::GetMaxRelevancy() { return Board().GOAP_CombatMoveRightRelevancy; }

void GOAPGoalCombatMoveToRight::CalculateGoalRelevancy() {
  // Adding Right() puts the ground probe 2 units to the right.
  SetCeilingWhen(Target() && WSIs(E_PropKey::E_ALERTED, true) && WSIs(E_PropKey::E_LOOKING_AT_TARGET, true) &&
                 ComradeInDirection(*Owner, E_Direction::Left) && IsGroundThere(Owner->Position() + Owner->Right() * 2));
}

float GOAPGoalCombatMoveToRight::DisableDelay() const { return Board().GOAP_CombatMoveRightDelay; }

}  // namespace sk
