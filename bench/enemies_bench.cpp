// One physics step of an enemy's eyes and combat-value rule against the hero, in the two paths
// that matter: alerted (ranges, looking, ahead/behind) and still looking for the hero with the
// wall check asked (one ray cast against a level box). Read the line-of-sight case as a ratio to
// the plain one. Heap allocations per step are counted: both must be zero.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <memory>

#include "ai/actions/game_actions_install.h"
#include "ai/enemies/component_enemy.h"
#include "ai/enemies/sensor_eyes.h"
#include "ai/goals/game_goals_install.h"
#include "core/agent.h"
#include "core/i_agent_renderer.h"
#include "core/i_planner_factory.h"
#include "core/i_world_state.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/scene_node.h"
#include "support/hero_only_hits.h"

namespace sk {
namespace {

class Seen final : public Component, public IAgentRenderer {
 public:
  void SetMaterial(std::string_view) override {}
  void SetColor(std::string_view, Color) override {}
  bool IsVisible() const override { return true; }
};

struct Scene {
  explicit Scene(bool lineOfSight) : engine(std::make_unique<Engine>()) {
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    InstallGameActions();
    IGameZoneHits::SetInstance(&link);
    SceneNode* wall = engine->CreateNode("wall");
    wall->SetLayer(10);
    wall->SetPosition({4, 1.5f, 2.5f});  // beside the line of sight: the ray travels its whole length
    wall->SetActive(false);
    wall->AddComponent<BoxCollider>()->size = {2, 3, 0.5f};
    wall->SetActive(true);
    SceneNode* hn = engine->CreateNode("hero");
    hn->SetPositionAndRotation({0, 0, 5}, Quat::Euler(0, 180, 0));
    hn->SetActive(false);
    hn->AddComponent<CharacterController>();
    link.hero = hn->AddComponent<Agent>();
    link.hero->BlackBoard.IsPlayer = true;
    hn->SetActive(true);
    SceneNode* node = engine->CreateNode("swordsman");
    node->SetActive(false);
    node->AddComponent<CharacterController>();
    node->AddComponent<Seen>();
    self = node->AddComponent<Agent>();
    component = node->AddComponent<ComponentEnemySwordsman>();
    eyes = node->AddComponent<SensorEyes>();
    node->SetActive(true);
    eyes->LineOfSight = lineOfSight;
    engine->Tick(1.0f / 60.0f);
    engine->Tick(1.0f / 60.0f);
  }
  ~Scene() {
    engine.reset();
    IGameZoneHits::SetInstance(nullptr);
    IPlannerFactory::SetInstance(nullptr);
  }
  std::unique_ptr<Engine> engine;
  test::HeroOnlyHits link;
  Agent* self = nullptr;
  ComponentEnemySwordsman* component = nullptr;
  SensorEyes* eyes = nullptr;
};

void Run(benchmark::State& state, bool lineOfSight, bool alerted) {
  Scene s(lineOfSight);
  s.self->WorldState->SetWSProperty(E_PropKey::E_ALERTED, alerted);
  long long before = g_allocations.load();
  for (auto _ : state) {
    if (!alerted) s.self->WorldState->SetWSProperty(E_PropKey::E_ALERTED, false);
    s.eyes->FixedUpdate();
    s.component->FixedUpdate();
    benchmark::DoNotOptimize(s.self->BlackBoard.DistanceToTarget);
  }
  state.counters["allocs/step"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_EyesAlerted(benchmark::State& state) { Run(state, false, true); }
void BM_EyesNoticing(benchmark::State& state) { Run(state, false, false); }
void BM_EyesNoticingLineOfSight(benchmark::State& state) { Run(state, true, false); }
BENCHMARK(BM_EyesAlerted);
BENCHMARK(BM_EyesNoticing);
BENCHMARK(BM_EyesNoticingLineOfSight);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
