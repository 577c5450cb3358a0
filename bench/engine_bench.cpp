// Engine core costs: the frame loop over 1 000 nodes x 3 components, routine resumes, messages,
// and the heap allocations of each in steady state (reported as counters; must be 0).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// Each benchmark builds its own Engine, fills it with Ticker or Pinger components that do almost
// no work, and so times the engine's own overhead. The growth of g_allocations across the timed
// loop, divided by the iterations, becomes the allocation counter. Setup has to come before the
// first reading, or its allocations would count as steady-state ones.
class Ticker : public Component {
 public:
  float acc = 0;
  void Update() override { acc += 1.0f; }
  // Halving keeps acc bounded over any run length: with one FixedUpdate and one Update before it,
  // 0 becomes 0.375, then 0.5625, closing on 0.75.
  void LateUpdate() override { acc *= 0.5f; }
  void FixedUpdate() override { acc -= 0.25f; }
};

// Interned once at start-up, so the timed sends and the comparison in HandleMessage work on ids.
static const MessageId kPing = Intern("Ping");

class Pinger : public Component {
 public:
  int pings = 0;
  void HandleMessage(MessageId id, const MessageArg&) override { pings += id == kPing; }
  TimedRoutine Loop() {
    // Never finishes, so the number of live routines stays constant while frames are timed.
    for (;;) co_await NextFrame();
  }
  TimedRoutine Short() { co_await NextFrame(); }
};

void BM_FrameLoop1000Nodes(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) {
    SceneNode* n = engine.CreateNode("n");
    n->AddComponent<Ticker>();
    n->AddComponent<Ticker>();
    n->AddComponent<Ticker>();
  }
  for (int i = 0; i < 10; ++i) engine.Tick(0.02f);  // warm up: starts, list growth
  long long before = g_allocations.load();
  for (auto _ : state) engine.Tick(0.02f);  // exactly one physics step per frame
  // The cast keeps fractions: one allocation in 1000 frames shows as 0.001, not 0.
  state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
BENCHMARK(BM_FrameLoop1000Nodes);

void BM_RoutineResume(benchmark::State& state) {
  Engine engine;
  const int routines = static_cast<int>(state.range(0));
  SceneNode* n = engine.CreateNode("r");
  auto* p = n->AddComponent<Pinger>();
  for (int i = 0; i < routines; ++i) p->StartRoutine(p->Loop());
  for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60.0f);
  long long before = g_allocations.load();
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  // Counts one resume per routine and frame, so the items rate reads as resumes per second.
  state.SetItemsProcessed(state.iterations() * routines);
  state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
BENCHMARK(BM_RoutineResume)->Arg(1000);

void BM_RoutineStartAndFinish(benchmark::State& state) {
  Engine engine;
  auto* p = engine.CreateNode("r")->AddComponent<Pinger>();
  // Same batch size as a timed iteration, so storage has already met that load.
  for (int i = 0; i < 100; ++i) p->StartRoutine(p->Short());
  engine.Tick(1.0f / 60.0f);
  long long before = g_allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) p->StartRoutine(p->Short());
    engine.Tick(1.0f / 60.0f);
  }
  state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
BENCHMARK(BM_RoutineStartAndFinish);

void BM_SendMessage(benchmark::State& state) {
  Engine engine;
  SceneNode* n = engine.CreateNode("m");
  for (int i = 0; i < 4; ++i) n->AddComponent<Pinger>();
  // Nothing is sent before this reading, so an allocation on the first send would count.
  long long before = g_allocations.load();
  for (auto _ : state) n->SendMessage(kPing, 1);
  state.counters["allocs/msg"] = static_cast<double>(g_allocations.load() - before) / state.iterations();
}
BENCHMARK(BM_SendMessage);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
