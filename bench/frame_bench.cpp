// Whole-game costs on the test level: twelve swordsmen around the hero each planning its kill-target
// goal every physics step (the planner's worst steady case), and a full game frame with them.
// Built against the whole game; allocations per step are counted.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <memory>
#include <vector>

#include "ai/agent_goap_manager.h"
#include "ai/goap_goal.h"
#include "core/agent.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "registration.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"

namespace sk {
namespace {

const MessageId kActivate = Intern("Activate");

// The test level with twelve swordsmen in a ring around the hero, all alerted and planning.
struct Level {
  Level() {
    RegisterAllComponents();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    engine->CreateNode("Game")->AddComponent<Game>();
    if (!engine->Scenes().LoadSceneNow("testlevel")) return;
    for (int i = 0; i < 30; ++i) engine->Tick(1.0f / 60.0f);
    Mission* mission = Mission::Instance();
    Agent* hero = mission ? mission->PlayerAgent() : nullptr;
    if (!hero) return;
    hero->BlackBoard.Invulnerable = true;
    for (int i = 0; i < 12; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / 12;
      Vec3 at = hero->Position() + Vec3{std::sin(a), 0, std::cos(a)} * 4.0f;
      SceneNode* spawn = engine->CreateNode("spawn");
      spawn->SetPositionAndRotation(at, LookRotation(hero->Position() - at));
      SceneNode* e = engine->Res().Instantiate("Enemies/EnemySwordsMan", at);
      if (!e) continue;
      e->SendMessage(kActivate, MessageArg(spawn->Handle()));
      Agent* agent = e->GetComponent<Agent>();
      agent->PrepareForStart();  // as the spawners do right after taking an actor from its pool
      mission->CurrentGameZone->AddEnemy(agent);
      agents.push_back(agent);
    }
    for (int i = 0; i < 120; ++i) engine->Tick(1.0f / 60.0f);  // they notice the hero and plan
  }
  LogCapture quiet;
  std::unique_ptr<Engine> engine;
  std::vector<Agent*> agents;
};

void BM_TwelveActorsReplanEveryStep(benchmark::State& state) {
  Level level;
  // Each swordsman's kill-target goal, planned from its live world state whatever its relevancy.
  std::vector<std::pair<GOAPManager*, GOAPGoal*>> managers;
  for (Agent* a : level.agents)
    if (auto* m = dynamic_cast<AgentGOAPManager*>(a->m_GoalManager.get()))
      for (auto& g : m->Manager.m_GoalSet)
        if (g->GoalType == E_GOAPGoals::E_KILL_TARGET) managers.emplace_back(&m->Manager, g.get());
  if (managers.size() != 12) {
    state.SkipWithError("the test level did not give twelve planning swordsmen");
    return;
  }
  long long before = g_allocations.load();
  int plans = 0;
  for (auto _ : state) {
    for (auto& [manager, goal] : managers) plans += manager->BuildPlan(goal) != nullptr;
  }
  state.counters["plans/step"] = static_cast<double>(plans) / static_cast<double>(state.iterations());
  state.counters["log_lines"] = static_cast<double>(level.quiet.Lines().size());
  state.counters["allocs/step"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TwelveActorsReplanEveryStep);

void BM_GameFrameWithTwelveFighters(benchmark::State& state) {
  Level level;
  if (level.agents.size() != 12) {
    state.SkipWithError("the test level did not give twelve swordsmen");
    return;
  }
  long long before = g_allocations.load();
  for (auto _ : state) level.engine->Tick(1.0f / 60.0f);
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrameWithTwelveFighters);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
