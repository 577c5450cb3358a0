/*
 * Runs a chain of actions one at a time, with CurrentStep as the cursor. Activate starts the first
 * step, Update drives the current one, AdvancePlan ends it and starts the next, and Deactivate
 * ends the run and drops the steps.
 */
#include "ai/goap_plan.h"

#include "ai/goap_action.h"

namespace sk {

GOAPAction* GOAPPlan::CurrentAction() const {
  return IsDone() || CurrentStep < 0 ? nullptr : m_Actions[static_cast<size_t>(CurrentStep)];
}

bool GOAPPlan::Activate(Agent* agent, GOAPGoal* /*goal*/) {
  Owner = agent;
  if (m_Actions.empty()) return false;
  CurrentStep = 0;
  GOAPAction* first = m_Actions.front();
  if (!first->ValidateContextPreconditions(Owner)) return false;
  first->Activate();
  return true;
}

void GOAPPlan::Update() {
  if (GOAPAction* a = CurrentAction()) a->Update();
}

bool GOAPPlan::IsPlanStepComplete() const {
  GOAPAction* a = CurrentAction();
  // With no current step this reports complete, while IsPlanValid reports false.
  return a ? a->IsActionComplete() : true;
}

bool GOAPPlan::AdvancePlan() {
  GOAPAction* a = CurrentAction();
  if (!a) return true;
  // The old step ends before the next one's context is checked. Leaving the last of two steps
  // moves the cursor from 1 to 2, starts nothing and still returns true.
  a->Deactivate();
  ++CurrentStep;
  if (GOAPAction* next = CurrentAction()) {
    if (!next->ValidateContextPreconditions(Owner)) return false;
    next->Activate();
  }
  return true;
}

bool GOAPPlan::IsPlanStepInterruptible() const {
  GOAPAction* a = CurrentAction();
  return a ? a->Interruptible : false;
}

bool GOAPPlan::IsPlanValid() const {
  GOAPAction* a = CurrentAction();
  return a ? a->ValidateAction() : false;
}

void GOAPPlan::Deactivate() {
  if (GOAPAction* a = CurrentAction()) a->Deactivate();
  m_Actions.clear();
  CurrentStep = 0;
}

}  // namespace sk
