#pragma once
// Base of the planner actions: one step an actor can take towards a goal. For planning it
// declares preconditions, effects, a cost and a precedence once (InitAction); for running it
// turns itself into agent actions. Each actor owns one instance per kind, and plans point at
// these instances, so an action's running state lives between Activate and Deactivate.
#include "ai/goap_types.h"
#include "ai/world_state.h"

namespace sk {

class Agent;

class GOAPAction {
 public:
  GOAPAction(E_GOAPAction type, Agent* owner) : Type(type), Owner(owner) {}
  virtual ~GOAPAction() = default;
  GOAPAction(const GOAPAction&) = delete;
  GOAPAction& operator=(const GOAPAction&) = delete;

  // Fills the planning fields.
  virtual void InitAction() = 0;
  virtual void Update() {}
  // The live situation allows the action. The planner asks it while searching and expects the
  // answer not to change within one search (it reads state the search itself does not touch).
  virtual bool ValidateContextPreconditions(Agent* /*agent*/) { return true; }
  virtual bool ValidateAction() { return true; }
  virtual bool IsActionComplete() { return false; }
  virtual void Activate() {}
  virtual void Deactivate() {}

  // Planning operations of the regressive search (the goal argument of the last three is unused).
  // For every effect key that goal holds, current takes goal's property.
  void SolvePlanWSVariable(WorldState& current, const WorldState& goal) const;
  // Every precondition is written into goal.
  void SetPlanWSPreconditions(WorldState& goal) const;
  // Every effect is written into current.
  void ApplyWSEffects(WorldState& current, const WorldState& goal) const;
  // No effect (precondition) that current lacks or holds differently.
  bool ValidateWSEffects(const WorldState& current, const WorldState& goal) const;
  bool ValidateWSPreconditions(const WorldState& current, const WorldState& goal) const;

  WorldState WorldPreconditions;
  WorldState WorldEffects;
  float Cost = 0;
  bool Interruptible = true;
  int Precedence = 0;  // among equal search scores the higher one is tried first
  E_GOAPAction Type = E_GOAPAction::invalid;
  Agent* Owner = nullptr;
};

}  // namespace sk
