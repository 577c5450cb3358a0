/*
 * Supplies the concrete planner objects behind the agent core's interface; the factory is a
 * function static, so the pointer registered by InstallPlanner stays valid and a repeated call
 * registers the same object.
 */
#include "ai/planner_factory.h"

#include "ai/agent_goap_manager.h"
#include "ai/goap_action.h"
#include "ai/goap_action_factory.h"
#include "ai/memory.h"
#include "ai/world_state.h"

namespace sk {
namespace {

void DeleteAction(GOAPAction* action) { delete action; }

}  // namespace

std::unique_ptr<IWorldState> PlannerFactory::CreateWorldState() {
  return std::make_unique<WorldState>();
}

std::unique_ptr<IMemory> PlannerFactory::CreateMemory() { return std::make_unique<Memory>(); }

std::unique_ptr<IGOAPManager> PlannerFactory::CreateGOAPManager(Agent& owner) {
  return std::make_unique<AgentGOAPManager>(owner);
}

GOAPActionPtr PlannerFactory::CreateGOAPAction(E_GOAPAction kind, Agent& owner) {
  // Ownership is released and wrapped again because GOAPActionPtr destroys its action through the
  // DeleteAction function.
  return GOAPActionPtr(GOAPActionFactory::Create(kind, &owner).release(), &DeleteAction);
}

void InstallPlanner() {
  static PlannerFactory factory;
  IPlannerFactory::SetInstance(&factory);
}

}  // namespace sk
