/*
 * Wants the weapon in hands, and takes its relevancy ceiling and its delay from the owner's
 * blackboard.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalAlert::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, true);
}

float GOAPGoalAlert::GetMaxRelevancy() { return Board().GOAP_AlertRelevancy; }

void GOAPGoalAlert::CalculateGoalRelevancy() {
  // Both must hold: an unalerted actor has no call to draw, and an armed one is already satisfied.
  SetCeilingWhen(WSIs(E_PropKey::E_WEAPON_IN_HANDS, false) && WSIs(E_PropKey::E_ALERTED, true));
}

bool GOAPGoalAlert::IsSatisfied() { return WSIs(E_PropKey::E_WEAPON_IN_HANDS, true); }

float GOAPGoalAlert::DisableDelay() const { return Board().GOAP_AlertDelay; }

}  // namespace sk
