#pragma once
// How an agent gets its planner state without the agent core knowing the planner's classes: the
// planner module installs one factory at start-up. Without it an agent has no world state,
// memory, goal manager or planner actions, and every use of them is skipped.
#include <memory>

#include "core/i_goap_manager.h"
#include "core/i_memory.h"
#include "core/i_world_state.h"
#include "core/planner_types.h"

namespace sk {

class Agent;

class IPlannerFactory {
 public:
  virtual ~IPlannerFactory() = default;
  virtual std::unique_ptr<IWorldState> CreateWorldState() = 0;
  virtual std::unique_ptr<IMemory> CreateMemory() = 0;
  virtual std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent& owner) = 0;
  // The planner action of that kind for this agent (GOAPActionFactory.Create); null for a kind
  // without a class.
  virtual GOAPActionPtr CreateGOAPAction(E_GOAPAction kind, Agent& owner) = 0;

  static IPlannerFactory* Instance() { return s_instance; }
  static void SetInstance(IPlannerFactory* factory) { s_instance = factory; }

 private:
  inline static IPlannerFactory* s_instance = nullptr;
};

}  // namespace sk
