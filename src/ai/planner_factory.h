#pragma once
// The planner's side of the agent core's IPlannerFactory: gives every agent a WorldState, a
// Memory, an AgentGOAPManager and its planner actions. InstallPlanner() makes it the factory
// the agents use; call it once at start-up, before the first actor is created.
#include "core/i_planner_factory.h"

namespace sk {

class PlannerFactory : public IPlannerFactory {
 public:
  std::unique_ptr<IWorldState> CreateWorldState() override;
  std::unique_ptr<IMemory> CreateMemory() override;
  std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent& owner) override;
  GOAPActionPtr CreateGOAPAction(E_GOAPAction kind, Agent& owner) override;
};

void InstallPlanner();

}  // namespace sk
