/*
 * Scores a step back for an alerted actor in combat range from its fear, the target's distance and
 * the ground behind it. The goal counts as met when the live world state shows both wanted
 * properties, not when the plan ends.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "ai/goals/goal_probes.h"
#include "core/agent.h"

namespace sk {

void GOAPGoalCombatMoveBackward::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IN_COMBAT_RANGE, false);
  Wanted.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
}

float GOAPGoalCombatMoveBackward::GetMaxRelevancy() { return Board().GOAP_CombatMoveBackwardRelevancy; }

void GOAPGoalCombatMoveBackward::CalculateGoalRelevancy() {
  const BlackBoard& bb = Board();
  GoalRelevancy = 0;
  if (!Target()) return;
  if (bb.Fear < bb.FearMax * 0.25f) return;
  if (ComradeInDirection(*Owner, E_Direction::Backward)) return;
  if (!WSIs(E_PropKey::E_ALERTED, true) || !WSIs(E_PropKey::E_IN_COMBAT_RANGE, true)) return;
  Vec3 p = Owner->Position();
  Vec3 back = Owner->Forward();
  if (!IsGroundThere(p - back * 2)) return;
  float ceiling = GetMaxRelevancy();
  // With a ceiling of 0.8 and Fear 50 this gives 0.4; a target nearer than 2 lifts it to 0.6, and
  // no ground 4 units back halves that to 0.3.
  float r = ceiling * bb.Fear * 0.01f;
  if (bb.DistanceToTarget < 2) r += 0.2f;
  if (!IsGroundThere(p - back * 4)) r *= 0.5f;
  if (!WSIs(E_PropKey::E_AHEAD_OF_ENEMY, true)) r *= 0.5f;
  // The near-target bonus can lift r past the ceiling.
  GoalRelevancy = std::min(r, ceiling);
}

bool GOAPGoalCombatMoveBackward::IsSatisfied() { return WSIs(E_PropKey::E_IN_COMBAT_RANGE, false) && WSIs(E_PropKey::E_AT_TARGET_POS, true); }

float GOAPGoalCombatMoveBackward::DisableDelay() const { return Board().GOAP_CombatMoveBackwardDelay; }

}  // namespace sk
