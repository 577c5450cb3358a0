/*
 * Scores at the full ceiling while E_PLAY_ANIM is true, and wants it false, so the property serves
 * as both request and completion mark.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalPlayAnim::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_PLAY_ANIM, false);
}

float GOAPGoalPlayAnim::GetMaxRelevancy() { return Board().GOAP_PlayAnimRelevancy; }

void GOAPGoalPlayAnim::CalculateGoalRelevancy() {
  SetCeilingWhen(WSIs(E_PropKey::E_PLAY_ANIM, true));
}

float GOAPGoalPlayAnim::DisableDelay() const { return Board().GOAP_PlayAnimDelay; }

}  // namespace sk
