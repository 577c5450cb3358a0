/*
 * Scores closing in on a target beyond combat range, by the excess distance up to the ceiling, and
 * invalidates the plan once the target is nearer than 2.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "ai/goals/goal_probes.h"
#include "core/agent.h"

namespace sk {

void GOAPGoalCombatMoveForward::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IN_COMBAT_RANGE, true);
  Wanted.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
}

float GOAPGoalCombatMoveForward::GetMaxRelevancy() { return Board().GOAP_CombatMoveForwardRelevancy; }

void GOAPGoalCombatMoveForward::CalculateGoalRelevancy() {
  const BlackBoard& bb = Board();
  GoalRelevancy = 0;
  if (!Target() || !WSIs(E_PropKey::E_ALERTED, true) || !WSIs(E_PropKey::E_IN_COMBAT_RANGE, false)) return;
  if (!(bb.DistanceToTarget > bb.CombatRange)) return;
  if (ComradeInDirection(*Owner, E_Direction::Forward)) return;
  // Each unit beyond CombatRange adds 0.2: distance 7 with range 4 gives 0.6, unless the ceiling
  // is lower.
  GoalRelevancy = std::min(GetMaxRelevancy(), (bb.DistanceToTarget - bb.CombatRange) * 0.2f);
}

float GOAPGoalCombatMoveForward::DisableDelay() const { return Board().GOAP_CombatMoveForwardDelay; }

bool GOAPGoalCombatMoveForward::IsPlanValid() {
  if (Board().DistanceToTarget < 2) return false;
  return GOAPGoalCommon::IsPlanValid();
}

}  // namespace sk
