/*
 * Scores the idle action at the full ceiling once IdleTimer passes 5 with the weapon in hand; the
 * plan must then turn E_IDLING false.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalIdleAction::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_IDLING, false);
}

float GOAPGoalIdleAction::GetMaxRelevancy() { return Board().GOAP_IdleActionRelevancy; }

void GOAPGoalIdleAction::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_IDLING, true) && WSIs(E_PropKey::E_WEAPON_IN_HANDS, true) && Board().IdleTimer > 5);
}

float GOAPGoalIdleAction::DisableDelay() const { return Board().GOAP_IdleActionDelay; }

}  // namespace sk
