/*
 * Implements what the goals share. Wanted, filled by each goal's InitGoal, is written into or
 * compared with a planner's state, while the WSIs and WSWrite helpers work on the actor's live
 * world state.
 */
#include "ai/goals/goap_goal_common.h"

#include "ai/goap_plan.h"
#include "core/agent.h"
#include "platform/game_time.h"

namespace sk {

float GoalClock() { return Time::TimeSinceLevelLoad(); }

void GOAPGoalCommon::SetWSSatisfactionForPlanning(WorldState& state) {
  uint32_t keys = Wanted.GetPropBitSet();
  // Only keys set in Wanted are copied; the rest of state is left alone. The mask has 32 bits, so
  // kPropKeyCount must not exceed 32 or the shift is undefined.
  for (int k = 0; k < kPropKeyCount; ++k)
    if ((keys >> k) & 1u) state.SetWSProperty(Wanted.GetWSProperty(static_cast<E_PropKey>(k)));
}

bool GOAPGoalCommon::IsWSSatisfiedForPlanning(const WorldState& state) {
  return Wanted.GetNumUnsatisfiedWorldStateProps(state) == 0;
}

void GOAPGoalCommon::SetDisableTime() { NextEvaluationTime = GoalClock() + DisableDelay(); }

bool GOAPGoalCommon::IsPlanDone() const { return !Plan || Plan->IsDone(); }

BlackBoard& GOAPGoalCommon::Board() const { return Owner->BlackBoard; }

bool GOAPGoalCommon::WSIs(E_PropKey key, bool value) const {
  const IWorldState* ws = Owner->WorldState.get();
  // A null world state or an unset key gives false for either value, so WSIs(key, false) is not
  // the same as !WSIs(key, true).
  return ws && ws->IsWSPropertySet(key) && ws->GetBool(key) == value;
}

bool GOAPGoalCommon::WSIs(E_PropKey key, E_EventTypes value) const {
  const IWorldState* ws = Owner->WorldState.get();
  return ws && ws->IsWSPropertySet(key) && ws->GetEvent(key) == value;
}

bool GOAPGoalCommon::WSIs(E_PropKey key, AgentOrder::E_OrderType value) const {
  const IWorldState* ws = Owner->WorldState.get();
  return ws && ws->IsWSPropertySet(key) && ws->GetOrder(key) == value;
}

void GOAPGoalCommon::WSWrite(E_PropKey key, bool value) const {
  // Without a world state the write is dropped silently.
  if (IWorldState* ws = Owner->WorldState.get()) ws->SetWSProperty(key, value);
}

void GOAPGoalCommon::WSWrite(E_PropKey key, AgentOrder::E_OrderType value) const {
  if (IWorldState* ws = Owner->WorldState.get()) ws->SetWSProperty(key, value);
}

Agent* GOAPGoalCommon::Target() const { return Owner->BlackBoard.DesiredTarget.Get(); }

bool GOAPGoalCommon::IsCurrentGoal() const { return Owner->CurrentGOAPGoal() == this; }

}  // namespace sk
