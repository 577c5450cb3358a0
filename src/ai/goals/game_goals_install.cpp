/*
 * Puts a layer over the planner factory so that agents get a GameGoalManager, whose AddGoal builds
 * goals with CreateGameGoal.
 */
#include "ai/goals/game_goals_install.h"

#include "ai/agent_goap_manager.h"
#include "ai/goals/game_goal_factory.h"
#include "ai/goals/planner_factory_layer.h"
#include "ai/planner_factory.h"
#include "ai/goap_goal.h"

namespace sk {
namespace {

// The planner's agent goal manager, with goals made from the game's classes.
class GameGoalManager final : public AgentGOAPManager {
 public:
  using AgentGOAPManager::AgentGOAPManager;
  void AddGoal(E_GOAPGoals type) override {
    // The check comes first, so a kind already in the set is neither built nor added twice.
    if (!Manager.IsGoalInGoalSet(type)) Manager.AddGoal(CreateGameGoal(type, GetAgent()));
  }
};

class GoalsLayer final : public PlannerFactoryLayer {
 public:
  std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent& owner) override {
    return std::make_unique<GameGoalManager>(owner);
  }
};

}  // namespace

void InstallGameGoals() {
  // Static, so both objects outlive this call and a repeated call reuses them.
  static PlannerFactory base;
  static GoalsLayer layer;
  PlannerFactoryLayer::Install(layer, base);
}

}  // namespace sk
