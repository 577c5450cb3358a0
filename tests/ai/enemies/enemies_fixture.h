#pragma once
// Enemy actors built by hand (controller, a renderer stand-in that says whether a camera sees
// the actor, the agent with the planner's real world state, goals and actions, one enemy
// component and the eyes) and a hero they can look at, reached the way the eyes reach it. The
// tests drive the physics-step work themselves, so nothing runs between two checks unless a
// test asks for frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/actions/game_actions_install.h"
#include "ai/agent_goap_manager.h"
#include "ai/enemies/component_enemy.h"
#include "ai/enemies/sensor_eyes.h"
#include "ai/goals/game_goals_install.h"
#include "ai/goals/i_planner_zone.h"
#include "ai/goap_goal.h"
#include "ai/world_state.h"
#include "anim/i_game_zone_hits.h"
#include "core/agent.h"
#include "core/i_agent_renderer.h"
#include "core/i_planner_factory.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/random.h"
#include "support/engine_fixture.h"
#include "support/hero_only_hits.h"

namespace sk::test {

class SeenByCamera final : public Component, public IAgentRenderer {
 public:
  void SetMaterial(std::string_view) override {}
  void SetColor(std::string_view, Color) override {}
  bool IsVisible() const override { return visible; }
  bool visible = true;
};

class NobodyInZone final : public IPlannerZone {
 public:
  const std::vector<Handle<Agent>>* CurrentZoneEnemies() const override { return &enemies; }
  std::vector<Handle<Agent>> enemies;
};

class EnemiesTest : public EngineTest {
 protected:
  EnemiesTest() {
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    InstallGameActions();
    IPlannerZone::SetInstance(&zone);
    IGameZoneHits::SetInstance(&heroLink);
    Random::ClearInjected();
  }
  ~EnemiesTest() override {
    engine.reset();
    IPlannerFactory::SetInstance(nullptr);
    IPlannerZone::SetInstance(nullptr);
    IGameZoneHits::SetInstance(nullptr);
    Random::ClearInjected();
  }

  // The hero at pos facing along yaw degrees.
  Agent* MakeHero(Vec3 pos = {0, 0, 10}, float yaw = 180) {
    SceneNode* node = engine->CreateNode("Hero");
    node->SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
    node->SetActive(false);
    node->AddComponent<CharacterController>()->center = {0, 0.9f, 0};
    hero = node->AddComponent<Agent>();
    hero->BlackBoard.IsPlayer = true;
    node->SetActive(true);
    heroLink.hero = hero;
    return hero;
  }

  // An enemy of kind C at the origin facing +z (turned by yaw degrees), its Start already run.
  template <class C>
  C* MakeEnemy(Vec3 pos = {}, float yaw = 0) {
    SceneNode* node = engine->CreateNode("Enemy");
    node->SetPositionAndRotation(pos, Quat::Euler(0, yaw, 0));
    node->SetActive(false);
    node->AddComponent<CharacterController>()->center = {0, 0.9f, 0};
    seen = node->AddComponent<SeenByCamera>();
    Agent* a = node->AddComponent<Agent>();
    C* c = node->AddComponent<C>();
    eyes = node->AddComponent<SensorEyes>();
    node->SetActive(true);
    Frames(1);  // Start: the planner set-up and the eyes' first look-up
    enemy = a;
    return c;
  }

  void Activate(Agent& a) {
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(a.Position(), a.Transform->Rotation());
    a.Node().SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
  }

  // Puts the hero `distance` metres from the enemy, `deg` degrees off its facing (to its right).
  void PlaceHero(float distance, float deg) {
    const float r = deg * 3.14159265f / 180.0f;
    const Vec3 dir = enemy->Forward() * std::cos(r) + enemy->Right() * std::sin(r);
    hero->Node().SetPosition(enemy->Position() + dir * distance);
  }
  // Turns the hero so that the angle between (hero - enemy) and its facing is deg degrees.
  void TurnHero(float deg) {
    const Vec3 v = (hero->Position() - enemy->Position()).Normalized();
    const Vec3 side = Cross(Vec3::Up(), v).Normalized();
    const float r = deg * 3.14159265f / 180.0f;
    hero->Node().SetRotation(LookRotation(v * std::cos(r) + side * std::sin(r)));
  }

  static WorldState& WS(Agent& a) { return static_cast<WorldState&>(*a.WorldState); }
  static bool Is(Agent& a, E_PropKey k) { return a.WorldState->GetBool(k); }
  static GOAPManager& Goals(Agent& a) { return static_cast<AgentGOAPManager&>(*a.m_GoalManager).Manager; }

  NobodyInZone zone;
  HeroOnlyHits heroLink;
  Agent* hero = nullptr;
  Agent* enemy = nullptr;
  SensorEyes* eyes = nullptr;
  SeenByCamera* seen = nullptr;
};

}  // namespace sk::test
