#pragma once
// A found chain of planner actions in running order, run one step at a time. The steps are the
// actor's own action instances (not copies). Plans are storage of the goal manager, reused for
// every search: the step list keeps its capacity, so building a plan does not allocate.
#include <cstddef>
#include <vector>

namespace sk {

class Agent;
class GOAPAction;
class GOAPGoal;

class GOAPPlan {
 public:
  GOAPPlan() { m_Actions.reserve(16); }

  void PushBack(GOAPAction* action) { m_Actions.push_back(action); }
  bool IsDone() const { return CurrentStep >= NumberOfSteps(); }
  int NumberOfSteps() const { return static_cast<int>(m_Actions.size()); }
  int CurrentStepIndex() const { return CurrentStep; }
  GOAPAction* CurrentAction() const;
  GOAPAction* Step(int index) const { return m_Actions[static_cast<size_t>(index)]; }

  // False without steps or when the first step's context fails; otherwise activates it.
  bool Activate(Agent* agent, GOAPGoal* goal);
  void Update();
  bool IsPlanStepComplete() const;
  // Moves to the next step; false only when that step's context fails.
  bool AdvancePlan();
  bool IsPlanStepInterruptible() const;
  bool IsPlanValid() const;
  // Deactivates the running step and empties the plan.
  void Deactivate();
  // Empties the plan without touching its actions (storage reuse before a new search).
  void Clear() {
    m_Actions.clear();
    CurrentStep = 0;
  }

  int CurrentStep = 0;
  Agent* Owner = nullptr;

 private:
  std::vector<GOAPAction*> m_Actions;
};

}  // namespace sk
