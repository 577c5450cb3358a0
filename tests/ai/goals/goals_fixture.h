#pragma once
// Actors with the planner's real world state and the game's goals, a stand-in zone list and
// ground, for scripting the situations goals score. The actors do not update on their own
// (DontUpdate): tests call the goal operations, or the goal manager, themselves.
#include <gtest/gtest.h>

#include <vector>

#include "ai/agent_goap_manager.h"
#include "ai/goals/game_goals_install.h"
#include "ai/goals/i_planner_zone.h"
#include "ai/goap_goal.h"
#include "ai/world_state.h"
#include "core/agent.h"
#include "core/i_agent_renderer.h"
#include "core/i_planner_factory.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/random.h"
#include "support/engine_fixture.h"

namespace sk::test {

class ZoneStandIn final : public IPlannerZone {
 public:
  const std::vector<Handle<Agent>>* CurrentZoneEnemies() const override { return present ? &enemies : nullptr; }
  std::vector<Handle<Agent>> enemies;
  bool present = true;
};

class SeenRenderer final : public Component, public IAgentRenderer {
 public:
  void SetMaterial(std::string_view) override {}
  void SetColor(std::string_view, Color) override {}
  bool IsVisible() const override { return true; }
};

class GoalsTest : public EngineTest {
 protected:
  GoalsTest() {
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    IPlannerZone::SetInstance(&zone);
    Random::ClearInjected();
  }
  ~GoalsTest() override {
    IPlannerFactory::SetInstance(nullptr);
    IPlannerZone::SetInstance(nullptr);
    Random::ClearInjected();
  }

  // An actor at pos facing +z (rotated by yaw degrees), added to the zone list.
  Agent* MakeActor(const char* name, Vec3 pos = {}, float yaw = 0) {
    SceneNode* node = engine->CreateNode(name);
    node->SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
    node->SetActive(false);
    node->AddComponent<CharacterController>()->center = {0, 1, 0};
    node->AddComponent<SeenRenderer>();
    Agent* a = node->AddComponent<Agent>();
    node->SetActive(true);
    a->Start();  // finds the renderer without running a frame
    a->BlackBoard.DontUpdate = true;
    zone.enemies.emplace_back(a);
    made.push_back(node);
    return a;
  }
  // A ground box on layer 10 covering x in [x0, x1], z in [z0, z1], top at y = 0.
  void Ground(float x0, float x1, float z0, float z1) {
    SceneNode* g = engine->CreateNode("ground");
    g->SetLayer(10);
    g->SetPosition({(x0 + x1) / 2, -0.5f, (z0 + z1) / 2});
    g->SetActive(false);  // the shape is built when the collider is enabled
    g->AddComponent<BoxCollider>()->size = {x1 - x0, 1, z1 - z0};
    g->SetActive(true);
    made.push_back(g);
    Frames(1);  // colliders join the physics world on its step
  }
  // Destroys every actor and ground made so far and empties the zone list.
  void Clear() {
    for (SceneNode* n : made) engine->Destroy(n);
    made.clear();
    zone.enemies.clear();
    Frames(1);
  }
  static WorldState& WS(Agent& a) { return static_cast<WorldState&>(*a.WorldState); }
  static GOAPManager& Manager(Agent& a) { return static_cast<AgentGOAPManager&>(*a.m_GoalManager).Manager; }
  static GOAPGoal* Goal(Agent& a, E_GOAPGoals type) {
    a.AddGOAPGoal(type);
    for (auto& g : Manager(a).m_GoalSet)
      if (g->GoalType == type) return g.get();
    return nullptr;
  }
  // Sets the desired target and the distance the sensors would report.
  static void Aim(Agent& self, Agent& target) {
    self.BlackBoard.DesiredTarget = &target;
    self.BlackBoard.DistanceToTarget = Distance(self.Position(), target.Position());
  }

  ZoneStandIn zone;
  std::vector<SceneNode*> made;
};

}  // namespace sk::test
