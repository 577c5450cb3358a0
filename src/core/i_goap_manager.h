#pragma once
// The actor's goal manager as the agent core drives it. The planner's GOAPManager (src/ai)
// implements it.
#include "core/planner_types.h"

namespace sk {

class IGOAPManager {
 public:
  virtual ~IGOAPManager() = default;
  virtual void Reset() = 0;
  virtual void UpdateCurrentGoal() = 0;
  virtual void ManageGoals() = 0;
  virtual void FindCriticalGoal() = 0;
  virtual void AddGoal(E_GOAPGoals type) = 0;
  virtual void Initialize() = 0;
  virtual GOAPGoal* CurrentGoal() const = 0;  // may be null
};

}  // namespace sk
