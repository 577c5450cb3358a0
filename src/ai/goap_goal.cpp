/*
 * Base behaviour of a goal around its plan: Activate takes one, UpdateGoal runs and advances it,
 * and Deactivate lets it go and starts the delay that IsDisabled tests against level time.
 */
#include "ai/goap_goal.h"

#include <cstdio>

#include "ai/goap_plan.h"
#include "platform/game_time.h"
#include "platform/random.h"

namespace sk {

int GOAPGoal::id = 0;

size_t GOAPGoal::WriteText(char* out, size_t size) const {
  if (size == 0) return 0;
  int n = std::snprintf(out, size, "%s Releavancy: %g%s%s", ClassName(),
                        static_cast<double>(GoalRelevancy), Active ? "Active " : " Deactive ",
                        NextEvaluationTime > Time::TimeSinceLevelLoad() ? " Disabled " : " Enabled ");
  if (n < 0) return 0;
  // snprintf returns the length the whole text needs, so a cut text reports size - 1: 300
  // characters into 256 bytes gives 255.
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

void GOAPGoal::SetDisableTime() {
  NextEvaluationTime = Time::TimeSinceLevelLoad() + Random::Range(0.1f, 0.2f);
}

bool GOAPGoal::IsDisabled() { return Time::TimeSinceLevelLoad() < NextEvaluationTime; }

bool GOAPGoal::Activate(GOAPPlan* plan) {
  ++id;
  UID = id;
  Active = true;
  Plan = plan;
  return plan ? plan->Activate(Owner, this) : false;
}

// Keeps GoalRelevancy, unlike Reset, so a goal that is replanned goes on with the score it was
// chosen at.
void GOAPGoal::ReplanReset() {
  Active = false;
  if (Plan) {
    Plan->Deactivate();
    Plan = nullptr;
  }
}

void GOAPGoal::Reset() {
  ReplanReset();
  GoalRelevancy = 0;
}

void GOAPGoal::Deactivate() {
  Reset();
  SetDisableTime();
}

bool GOAPGoal::IsPlanValid() {
  if (!Plan || Plan->IsDone()) return false;
  return Plan->IsPlanValid();
}

bool GOAPGoal::UpdateGoal() {
  if (!Plan) return false;
  Plan->Update();
  if (Plan->IsDone() || Plan->IsPlanStepComplete()) return Plan->AdvancePlan();
  return true;
}

}  // namespace sk
