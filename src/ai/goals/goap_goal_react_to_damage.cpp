/*
 * Answers damage events at the full ceiling and wants the event back at None.
 */
#include "ai/goals/goap_goals.h"

#include <algorithm>

#include "core/agent.h"

namespace sk {

void GOAPGoalReactToDamage::InitGoal() {
  Wanted.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
  Critical = true;
}

float GOAPGoalReactToDamage::GetMaxRelevancy() { return Board().GOAP_ReactToDamageRelevancy; }

void GOAPGoalReactToDamage::CalculateGoalRelevancy() {
  // ReactOnHits switches off the reaction to hits and knockdowns, but not to death.
  bool react = Board().ReactOnHits && (WSIs(E_PropKey::E_EVENT, E_EventTypes::Hit) || WSIs(E_PropKey::E_EVENT, E_EventTypes::Knockdown));
  SetCeilingWhen(WSIs(E_PropKey::E_EVENT, E_EventTypes::Died) || react);
}

// Zero replaces the base class's clock-plus-delay, so DisableDelay plays no part here.
void GOAPGoalReactToDamage::SetDisableTime() { NextEvaluationTime = 0; }

float GOAPGoalReactToDamage::DisableDelay() const { return 0; }

}  // namespace sk
