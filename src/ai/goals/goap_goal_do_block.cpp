/*
 * Scores a block against a target within 3.5 while Dodge is at least a quarter of its maximum, and
 * records the target as the attacker when activated.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalDoBlock::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IN_BLOCK, true);
}

float GOAPGoalDoBlock::GetMaxRelevancy() { return Board().GOAP_BlockRelevancy; }

void GOAPGoalDoBlock::CalculateGoalRelevancy() {
  GoalRelevancy = 0;
  const BlackBoard& bb = Board();
  if (!Target() || bb.Dodge < bb.DodgeMax * 0.25f || bb.DistanceToTarget > 3.5f) return;
  // The score follows Dodge: 60 with a ceiling of 0.5 gives 0.3.
  if (WSIs(E_PropKey::E_IN_BLOCK, false) && WSIs(E_PropKey::E_LOOKING_AT_TARGET, true) &&
      WSIs(E_PropKey::E_IN_COMBAT_RANGE, true) && WSIs(E_PropKey::E_AHEAD_OF_ENEMY, true))
    GoalRelevancy = GetMaxRelevancy() * bb.Dodge * 0.01f;
}

float GOAPGoalDoBlock::DisableDelay() const { return Board().GOAP_BlockDelay; }

bool GOAPGoalDoBlock::Activate(GOAPPlan* plan) {
  Board().DesiredAttacker = Board().DesiredTarget;
  // Activation replaces the Dodge-scaled score with the full ceiling.
  GoalRelevancy = GetMaxRelevancy();
  return GOAPGoalCommon::Activate(plan);
}

}  // namespace sk
