/*
 * Scores a strike in proportion to rage or berserk, and on activation raises the score to the
 * ceiling and plays the prepare sound. E_ATTACK_TARGET must be true to score, and the plan is to
 * make it false.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "ai/goals/goal_probes.h"
#include "core/agent.h"

namespace sk {

void GOAPGoalKillTarget::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_ATTACK_TARGET, false);
}

float GOAPGoalKillTarget::GetMaxRelevancy() { return Board().GOAP_KillTargetRelevancy; }

void GOAPGoalKillTarget::CalculateGoalRelevancy() {
  GoalRelevancy = 0;
  const BlackBoard& bb = Board();
  float ratio = TargetRatio(bb);
  if (ratio < 0.25f) return;
  if (!WSIs(E_PropKey::E_IN_COMBAT_RANGE, true)) return;
  // A comrade in front blocks only weapons with a range under 3.
  if (bb.WeaponRange < 3 && ComradeInDirection(*Owner, E_Direction::Forward)) return;
  if (WSIs(E_PropKey::E_ATTACK_TARGET, true)) GoalRelevancy = ratio * GetMaxRelevancy();
}

float GOAPGoalKillTarget::DisableDelay() const { return Board().GOAP_KillTargetDelay; }

float GOAPGoalKillTarget::TargetRatio(const BlackBoard& bb) {
  // A maximum of zero counts as ratio 0 and avoids the division. Rage 30 of 100 and Berserk 60 of
  // 100 give 0.6.
  float r = bb.RageMax > 0 ? bb.Rage / bb.RageMax : 0.0f;
  if (bb.BerserkMax > 0) r = std::max(r, bb.Berserk / bb.BerserkMax);
  return r;
}

bool GOAPGoalKillTarget::Activate(GOAPPlan* plan) {
  GoalRelevancy = GetMaxRelevancy();
  Owner->SoundPlayPrepareAttack();
  return GOAPGoalCommon::Activate(plan);
}

}  // namespace sk
