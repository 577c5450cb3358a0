/*
 * Offers a step to the left at the full ceiling or not at all, for an alerted actor that looks at
 * its target with a comrade on its right.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "ai/goals/goal_probes.h"
#include "core/agent.h"

namespace sk {

void GOAPGoalCombatMoveToLeft::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::MoveToLeft, true);
}

float GOAPGoalCombatMoveToLeft::GetMaxRelevancy() { return Board().GOAP_CombatMoveLeftRelevancy; }

void GOAPGoalCombatMoveToLeft::CalculateGoalRelevancy() {
  // Subtracting Right() puts the ground probe 2 units to the left.
  SetCeilingWhen(Target() && WSIs(E_PropKey::E_ALERTED, true) && WSIs(E_PropKey::E_LOOKING_AT_TARGET, true) &&
                 ComradeInDirection(*Owner, E_Direction::Right) && IsGroundThere(Owner->Position() - Owner->Right() * 2));
}

float GOAPGoalCombatMoveToLeft::DisableDelay() const { return Board().GOAP_CombatMoveLeftDelay; }

}  // namespace sk
