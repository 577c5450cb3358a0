#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"
#include "platform/random.h"

namespace sk {

void GOAPGoalCalm::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, false);
}

float GOAPGoalCalm::GetMaxRelevancy() { return Board().GOAP_CalmRelevancy; }

void GOAPGoalCalm::CalculateGoalRelevancy() {
  // The dice roll only where the rest holds; every evaluation restarts the delay either way.
  const BlackBoard& bb = Board();
  bool ready = WSIs(E_PropKey::E_WEAPON_IN_HANDS, true) && WSIs(E_PropKey::E_ALERTED, false) && bb.IdleTimer > 1.5f;
  SetCeilingWhen(ready && Random::Range(0, 100) <= 4);
  SetDisableTime();
}

bool GOAPGoalCalm::IsSatisfied() { return WSIs(E_PropKey::E_WEAPON_IN_HANDS, false); }

float GOAPGoalCalm::DisableDelay() const { return Board().GOAP_CalmDelay; }

}  // namespace sk
