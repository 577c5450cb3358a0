// Whole-game costs on the test level: twelve swordsmen around the hero each planning its kill-target
// goal every physics step (the planner's worst steady case), and a full game frame with a close
// crowd of 12, of 200 in one ring crowd and of 200 in crowds of 12 (see Level). Built against the
// whole game; heap allocations are counted at the malloc level. The frames run in two modes within
// one run: "baseline" keeps the frame as it was first measured (the render pass does a drawn
// frame's bookkeeping, the comrade probes scan the whole zone list), "headless" is the frame the
// headless host runs. A summary of both, with ratios, cost per enemy and allocations, is printed
// after the benchmarks.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "ai/agent_goap_manager.h"
#include "ai/enemies/sensor_eyes.h"
#include "ai/goals/i_planner_zone.h"
#include "ai/goap_goal.h"
#include "core/agent.h"
#include "core/i_world_state.h"
#include "core/world_state_keys.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_cache.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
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

// The test level with the hero and `count` swordsmen, in one of two layouts:
// - Ring: rings around the hero, 4 m first, then 1.2 m apart (the crowd first measured): past the
//   first ring the crowd is far denser than twelve on one ring, and the eyes notice the hero only
//   within 6 m, so most of a big ring stands idle;
// - Crowds: crowds of twelve on a ring of 4 m, each around its own target (the hero for the first,
//   a standing swordsman that cannot be hurt for the others), 14 m apart on a floor made large
//   enough, every swordsman told of its target as its eyes would tell it: each stands among the
//   neighbours a lone crowd of twelve has, so the cost per swordsman compares like with like.
// Twelve is the same in both: the hero and one ring of twelve.
enum class E_Layout { Ring, Crowds };

struct Level {
  explicit Level(int count = 12, E_Layout layout = E_Layout::Ring) {
    RegisterAllComponents();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    // As the headless game reads its sounds: lengths only, silent voices that keep time.
    engine->System<AudioMixer>().Sounds().SetLengthsOnly(true);
    engine->CreateNode("Game")->AddComponent<Game>();
    if (!engine->Scenes().LoadSceneNow("testlevel")) return;
    for (int i = 0; i < 30; ++i) engine->Tick(1.0f / 60.0f);
    Mission* mission = Mission::Instance();
    hero = mission ? mission->PlayerAgent() : nullptr;
    if (!hero) return;
    hero->BlackBoard.Invulnerable = true;
    if (layout == E_Layout::Crowds && count > 12) MakeRoom();
    std::vector<Vec3> at;
    std::vector<Agent*> targets;
    if (layout == E_Layout::Ring) {
      float radius = 4;
      int onRing = 12, placedOnRing = 0;
      for (int i = 0; i < count; ++i) {
        if (placedOnRing == onRing) {
          radius += 1.2f;
          onRing = static_cast<int>(2 * kPi * radius / 1.2f);
          placedOnRing = 0;
        }
        float a = 2 * kPi * static_cast<float>(placedOnRing++) / static_cast<float>(onRing);
        at.push_back(hero->Position() + Vec3{std::sin(a), 0, std::cos(a)} * radius);
        targets.push_back(hero);
      }
    } else {
      // Crowd centres on a 14 m grid, nearest the hero first.
      std::vector<Vec3> centres;
      for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) centres.push_back(hero->Position() + Vec3{14.0f * x, 0, 14.0f * z});
      std::stable_sort(centres.begin(), centres.end(), [&](Vec3 a, Vec3 b) {
        return (a - hero->Position()).SqrMagnitude() < (b - hero->Position()).SqrMagnitude();
      });
      for (int c = 0; c * 12 < count; ++c) {
        Agent* target = c == 0 ? hero : Spawn(centres[static_cast<size_t>(c)], centres[static_cast<size_t>(c)] + Vec3{0, 0, 1});
        if (!target) return;
        if (c > 0) {
          target->BlackBoard.Invulnerable = true;
          target->BlackBoard.DontUpdate = true;  // stands where it is, as the idle hero does
          decoys.push_back(target);
        }
        for (int i = 0; i < 12 && c * 12 + i < count; ++i) {
          float a = 2 * kPi * static_cast<float>(i) / 12.0f;
          at.push_back(centres[static_cast<size_t>(c)] + Vec3{std::sin(a), 0, std::cos(a)} * 4.0f);
          targets.push_back(target);
        }
      }
    }
    for (size_t i = 0; i < at.size(); ++i) {
      Agent* agent = Spawn(at[i], targets[i]->Position());
      if (!agent) continue;
      mission->CurrentGameZone->AddEnemy(agent);
      agents.push_back(agent);
      if (layout == E_Layout::Crowds) Tell(*agent, *targets[i]);
    }
    for (int i = 0; i < 120; ++i) engine->Tick(1.0f / 60.0f);  // they notice their target and plan
    // A big crowd takes longer to settle into its fight.
    for (int i = 0; count > 50 && i < 900; ++i) engine->Tick(1.0f / 60.0f);
  }

  // A swordsman at `at` facing `facing`, out of its pool as the spawners take one.
  Agent* Spawn(Vec3 at, Vec3 facing) {
    SceneNode* spawn = engine->CreateNode("spawn");
    spawn->SetPositionAndRotation(at, LookRotation(facing - at));
    SceneNode* e = engine->Res().Instantiate("Enemies/EnemySwordsMan", at);
    if (!e) return nullptr;
    e->SendMessage(kActivate, MessageArg(spawn->Handle()));
    Agent* agent = e->GetComponent<Agent>();
    agent->PrepareForStart();  // as the spawners do right after taking an actor from its pool
    return agent;
  }
  // What the eyes write on first seeing their target, with that target for good.
  static void Tell(Agent& agent, Agent& target) {
    if (auto* eyes = agent.Node().GetComponent<SensorEyes>()) eyes->MyEnemy = &target;
    agent.WorldState->SetWSProperty(E_PropKey::E_ALERTED, true);
    agent.WorldState->SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
    agent.BlackBoard.DesiredTarget = &target;
  }
  // The floor grows to 120 m square and the walls go, so that crowds 14 m apart all stand on it.
  void MakeRoom() {
    if (SceneNode* floor = engine->FindNode("Floor"))
      if (auto* box = floor->GetComponent<BoxCollider>()) {
        box->size = {120, 0.2f, 120};
        box->Refresh();
      }
    for (const char* wall : {"WallWest", "WallEast", "WallSouth", "WallNorth", "Gate", "Gate2"})
      if (SceneNode* n = engine->FindNode(wall)) n->SetActive(false);
  }

  // Baseline: the frame as first measured; otherwise the frame the headless host runs.
  void SetMode(bool baseline) {
    engine->System<RenderWorld>().SetDrawn(baseline);
    if (IPlannerZone* zone = IPlannerZone::Instance()) zone->Comrades().enabled = !baseline;
  }
  LogCapture quiet;
  std::unique_ptr<Engine> engine;
  Agent* hero = nullptr;
  std::vector<Agent*> agents;
  std::vector<Agent*> decoys;  // the other crowds' targets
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
  // A goal that cannot be planned from where its swordsman stands is not asked again every step
  // in the game (its manager fails it once and retries after a while or a changed world), so the
  // step loop plans only those that can be; the counter says how many were left out.
  const size_t asked = managers.size();
  std::erase_if(managers, [](const auto& m) { return m.first->BuildPlan(m.second) == nullptr; });
  const size_t unplannable = asked - managers.size();
  level.quiet.Clear();
  long long before = g_allocations.load();
  int plans = 0;
  for (auto _ : state) {
    for (auto& [manager, goal] : managers) plans += manager->BuildPlan(goal) != nullptr;
  }
  const long long allocations = g_allocations.load() - before;  // before the counters' own map grows
  state.counters["plans/step"] = static_cast<double>(plans) / static_cast<double>(state.iterations());
  state.counters["log_lines"] = static_cast<double>(level.quiet.Lines().size());
  state.counters["unplannable"] = static_cast<double>(unplannable);
  state.counters["allocs/step"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TwelveActorsReplanEveryStep);

void GameFrame(benchmark::State& state, int count, E_Layout layout = E_Layout::Ring) {
  Level level(count, layout);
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
void BM_GameFrameWith200InCrowds(benchmark::State& state) { GameFrame(state, 200, E_Layout::Crowds); }
BENCHMARK(BM_GameFrameWith200Fighters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameWith200InCrowds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Median of 15 batches of frames, alternating the two modes on one level so that machine load
// falls on both alike.
void Summary() {
  std::printf("\n%-22s %12s %12s %7s %16s %16s %8s %8s\n", "frame", "baseline us", "headless us", "ratio",
              "base us/enemy", "head us/enemy", "allocs", "alerted");
  struct Row {
    const char* name;
    int count;
    E_Layout layout;
  };
  double perEnemy12 = 0;
  for (const Row& row : {Row{"12 enemies", 12, E_Layout::Ring}, Row{"200 in one ring crowd", 200, E_Layout::Ring},
                         Row{"200 in crowds of 12", 200, E_Layout::Crowds}}) {
    Level level(row.count, row.layout);
    const int count = row.count;
    if (static_cast<int>(level.agents.size()) != count) {
      std::printf("%-22s the test level did not take the swordsmen\n", row.name);
      continue;
    }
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
    int alerted = 0;
    for (Agent* a : level.agents) alerted += a->WorldState && a->WorldState->GetBool(E_PropKey::E_ALERTED);
    std::printf("%-22s %12.1f %12.1f %6.2fx %16.2f %16.2f %8lld %8d\n", row.name, med[0], med[1], med[1] / med[0],
                med[0] / count, med[1] / count, allocs, alerted);
    if (count == 12) perEnemy12 = med[1] / count;
    if (row.layout == E_Layout::Crowds && perEnemy12 > 0)
      std::printf("cost per enemy, 200 in crowds of 12 against 12: %.2fx\n", med[1] / count / perEnemy12);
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
