/*
 * Scores at the full ceiling while E_TELEPORT is true, and wants it false, so a plan has to
 * consume the request.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalTeleport::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_TELEPORT, false);
}

float GOAPGoalTeleport::GetMaxRelevancy() { return Board().GOAP_TeleportRelevancy; }

void GOAPGoalTeleport::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_TELEPORT, true));
}

float GOAPGoalTeleport::DisableDelay() const { return Board().GOAP_TeleportDelay; }

}  // namespace sk
