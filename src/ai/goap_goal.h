#pragma once
// Base of the goals: one thing an actor may want. A goal scores its relevancy, writes the
// properties that must hold for it (the planner's start), says when it is satisfied and runs
// the plan found for it. The goal manager keeps at most one goal per kind and calls these.
// The running plan belongs to the manager's plan storage; the goal only points at it while it
// is active.
#include <cstddef>

#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPPlan;
class WorldState;

class GOAPGoal {
 public:
  GOAPGoal(E_GOAPGoals type, Agent* owner) : GoalType(type), Owner(owner) {}
  virtual ~GOAPGoal() = default;
  GOAPGoal(const GOAPGoal&) = delete;
  GOAPGoal& operator=(const GOAPGoal&) = delete;

  // Text form for log lines: "<class> Releavancy: <r>Active |  Deactive  + Disabled | Enabled ".
  virtual size_t WriteText(char* out, size_t size) const;
  virtual void SetWSSatisfactionForPlanning(WorldState& state) = 0;
  virtual bool IsWSSatisfiedForPlanning(const WorldState& state) = 0;
  virtual float GetMaxRelevancy() = 0;
  virtual void CalculateGoalRelevancy() = 0;
  // Starts the re-evaluation delay (base: 0.1 to 0.2 s of level time).
  virtual void SetDisableTime();
  virtual bool ReplanRequired() { return false; }
  virtual bool IsSatisfied() = 0;
  virtual bool IsDisabled();
  virtual void InitGoal() = 0;
  virtual bool Activate(GOAPPlan* plan);
  virtual void ReplanReset();
  virtual void Reset();
  virtual void Deactivate();
  virtual bool IsPlanValid();

  // Runs the plan's step and advances it when complete; false without a plan or when the next
  // step's context no longer holds.
  bool UpdateGoal();

  // Class name used by the text form.
  virtual const char* ClassName() const { return "GOAPGoal"; }

  E_GOAPGoals GoalType = E_GOAPGoals::E_INVALID;
  Agent* Owner = nullptr;
  float GoalRelevancy = 0;  // frozen while active
  bool Active = false;
  bool Critical = false;
  GOAPPlan* Plan = nullptr;
  float NextEvaluationTime = 0;
  int UID = 0;

  static int id;  // activation counter, diagnostics only
};

}  // namespace sk
