/*
 * Scores turning by the angle to the target, up to the ceiling, once the actor is at its target
 * position, and ends the plan's validity when the world state reports the turn done.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalLookAtTarget::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, true);
}

float GOAPGoalLookAtTarget::GetMaxRelevancy() { return Board().GOAP_LookAtTargetRelevancy; }

void GOAPGoalLookAtTarget::CalculateGoalRelevancy() {
  GoalRelevancy = 0;
  Agent* target = Target();
  if (!target || !WSIs(E_PropKey::E_LOOKING_AT_TARGET, false) || !WSIs(E_PropKey::E_AT_TARGET_POS, true)) return;
  float a = Angle(Owner->Forward(), target->Position() - Owner->Position());
  GoalRelevancy = std::min(GetMaxRelevancy(), a * 0.01f);
}

float GOAPGoalLookAtTarget::DisableDelay() const { return Board().GOAP_LookAtTargetDelay; }

bool GOAPGoalLookAtTarget::Activate(GOAPPlan* plan) {
  // IsPlanValid rejects the plan while this property is true, so it is reset before the plan
  // starts.
  WSWrite(E_PropKey::E_LOOKING_AT_TARGET, false);
  return GOAPGoalCommon::Activate(plan);
}

bool GOAPGoalLookAtTarget::IsPlanValid() {
  // The sensors report the turn done before the rotate action ends.
  if (WSIs(E_PropKey::E_LOOKING_AT_TARGET, true)) return false;
  return GOAPGoalCommon::IsPlanValid();
}

}  // namespace sk
