#pragma once
// What the game's goals share on top of GOAPGoal: the wanted properties for planning as a small
// world state filled once in InitGoal, "satisfied when the plan is done", a re-evaluation delay
// read from the actor's blackboard, and typed reads of the actor's world state and target.
// A goal never outlives its actor; Owner is always set (the factory sets it).
#include "ai/goap_goal.h"
#include "ai/world_state.h"
#include "core/actor_enums.h"
#include "core/agent_order.h"
#include "core/world_state_keys.h"

namespace sk {

class Agent;
class BlackBoard;

class GOAPGoalCommon : public GOAPGoal {
 public:
  using GOAPGoal::GOAPGoal;

  void SetWSSatisfactionForPlanning(WorldState& state) override;
  bool IsWSSatisfiedForPlanning(const WorldState& state) override;
  // Plan done (or no plan); goals with a world-state test override it.
  bool IsSatisfied() override { return IsPlanDone(); }
  void SetDisableTime() override;

  // The properties that must hold for the goal to be reached.
  const WorldState& WantedState() const { return Wanted; }

 protected:
  // Seconds the goal stays out of the competition after it ends.
  virtual float DisableDelay() const = 0;

  bool IsPlanDone() const;
  BlackBoard& Board() const;
  // The actor's world-state property at key holds exactly this value (unset never holds).
  bool WSIs(E_PropKey key, bool value) const;
  bool WSIs(E_PropKey key, E_EventTypes value) const;
  bool WSIs(E_PropKey key, AgentOrder::E_OrderType value) const;
  void WSWrite(E_PropKey key, bool value) const;
  void WSWrite(E_PropKey key, AgentOrder::E_OrderType value) const;
  // BlackBoard.DesiredTarget, or null.
  Agent* Target() const;
  bool IsCurrentGoal() const;
  // GoalRelevancy = ceiling when the condition holds, else 0.
  void SetCeilingWhen(bool condition) { GoalRelevancy = condition ? GetMaxRelevancy() : 0.0f; }

  WorldState Wanted;
};

// Level clock in seconds (scaled, since the level loaded).
float GoalClock();

}  // namespace sk
