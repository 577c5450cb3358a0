// Whole-game costs on the test level: twelve swordsmen around the hero each planning its kill-target
// goal every physics step (the planner's worst steady case), and a full game frame with a close
// crowd of 12 and of 200 swordsmen. Built against the whole game; allocations per step are counted.
// The frames run in two modes within one run: "baseline" keeps the frame as it was first measured
// (the render pass does a drawn frame's bookkeeping, the comrade probes scan the whole zone list),
// "headless" is the frame the headless host runs. A summary of both, with ratios and cost per enemy, is printed after the benchmarks.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "ai/agent_goap_manager.h"
#include "ai/goals/i_planner_zone.h"
#include "ai/goap_goal.h"
#include "core/agent.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_cache.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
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

// The test level with `count` swordsmen in rings around the hero (4 m first, 1.2 m apart), all
// alerted and planning.
struct Level {
  explicit Level(int count = 12) {
    RegisterAllComponents();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    // As the headless game reads its sounds: lengths only, silent voices that keep time.
    engine->System<AudioMixer>().Sounds().SetLengthsOnly(true);
    engine->CreateNode("Game")->AddComponent<Game>();
    if (!engine->Scenes().LoadSceneNow("testlevel")) return;
    for (int i = 0; i < 30; ++i) engine->Tick(1.0f / 60.0f);
    Mission* mission = Mission::Instance();
    Agent* hero = mission ? mission->PlayerAgent() : nullptr;
    if (!hero) return;
    hero->BlackBoard.Invulnerable = true;
    float radius = 4;
    int onRing = 12, placedOnRing = 0;
    for (int i = 0; i < count; ++i) {
      if (placedOnRing == onRing) {
        radius += 1.2f;
        onRing = static_cast<int>(2 * kPi * radius / 1.2f);
        placedOnRing = 0;
      }
      float a = 2 * kPi * static_cast<float>(placedOnRing++) / static_cast<float>(onRing);
      Vec3 at = hero->Position() + Vec3{std::sin(a), 0, std::cos(a)} * radius;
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
    // A big crowd takes longer to fill the action pools to their high-water marks.
    for (int i = 0; count > 50 && i < 900; ++i) engine->Tick(1.0f / 60.0f);
  }
  // Baseline: the frame as first measured; otherwise the frame the headless host runs.
  void SetMode(bool baseline) {
    engine->System<RenderWorld>().SetDrawn(baseline);
    if (IPlannerZone* zone = IPlannerZone::Instance()) zone->Comrades().enabled = !baseline;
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

void GameFrame(benchmark::State& state, int count) {
  Level level(count);
  if (static_cast<int>(level.agents.size()) != count) {
    state.SkipWithError("the test level did not take the swordsmen");
    return;
  }
  bool baseline = state.range(0) == 0;
  level.SetMode(baseline);
  for (int i = 0; i < 10; ++i) level.engine->Tick(1.0f / 60.0f);
  long long before = g_allocations.load();
  for (auto _ : state) level.engine->Tick(1.0f / 60.0f);
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.SetLabel(baseline ? "baseline" : "headless");
}
void BM_GameFrameWithTwelveFighters(benchmark::State& state) { GameFrame(state, 12); }
void BM_GameFrameWith200Fighters(benchmark::State& state) { GameFrame(state, 200); }
BENCHMARK(BM_GameFrameWithTwelveFighters)->Arg(0)->Arg(1);
BENCHMARK(BM_GameFrameWith200Fighters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Median of 15 batches of frames, alternating the two modes on one level so that machine load
// falls on both alike.
void Summary() {
  std::printf("\n%-22s %12s %12s %7s %16s %16s %8s\n", "frame", "baseline us", "headless us", "ratio",
              "base us/enemy", "head us/enemy", "allocs");
  for (int count : {12, 200}) {
    Level level(count);
    if (static_cast<int>(level.agents.size()) != count) continue;
    int batch = count > 50 ? 20 : 200;
    std::vector<double> times[2];
    long long allocs = 0;
    for (int s = 0; s < 15; ++s)
      for (int mode = 0; mode < 2; ++mode) {
        level.SetMode(mode == 0);
        for (int i = 0; i < 5; ++i) level.engine->Tick(1.0f / 60.0f);
        long long a0 = g_allocations.load();
        g_traceAllocations = mode == 1;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) level.engine->Tick(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        g_traceAllocations = false;
        if (mode == 1) allocs += g_allocations.load() - a0;
        times[mode].push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / batch);
      }
    double med[2];
    for (int m = 0; m < 2; ++m) {
      std::sort(times[m].begin(), times[m].end());
      med[m] = times[m][times[m].size() / 2];
    }
    char name[32];
    std::snprintf(name, sizeof name, "%d enemies", count);
    std::printf("%-22s %12.1f %12.1f %6.2fx %16.2f %16.2f %8lld\n", name, med[0], med[1], med[1] / med[0],
                med[0] / count, med[1] / count, allocs);
  }
}

}  // namespace
}  // namespace sk

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sk::Summary();
  return 0;
}
