// Agent core costs: taking actions from and returning them to their pools, and a blackboard
// dispatching one action to its handlers and retiring it, against plain new/delete of the same
// objects. Heap allocations after warm-up are reported per operation (must be 0).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "core/agent.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_factory.h"
#include "core/i_action_handler.h"
#include "core/i_planner_factory.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

using T = AgentActionFactory::E_Type;

// A flat world state, about what the planner's costs per write.
class FlatWorldState final : public IWorldState {
 public:
  void SetWSProperty(E_PropKey k, bool v) override { slots[static_cast<size_t>(k)] = v; }
  void SetWSProperty(E_PropKey k, E_EventTypes v) override { slots[static_cast<size_t>(k)] = static_cast<int>(v); }
  void SetWSProperty(E_PropKey k, AgentOrder::E_OrderType v) override { slots[static_cast<size_t>(k)] = static_cast<int>(v); }
  bool IsWSPropertySet(E_PropKey) const override { return true; }
  bool GetBool(E_PropKey k) const override { return slots[static_cast<size_t>(k)] != 0; }
  E_EventTypes GetEvent(E_PropKey k) const override { return static_cast<E_EventTypes>(slots[static_cast<size_t>(k)]); }
  AgentOrder::E_OrderType GetOrder(E_PropKey k) const override {
    return static_cast<AgentOrder::E_OrderType>(slots[static_cast<size_t>(k)]);
  }
  void Reset() override { slots.fill(0); }
  std::array<int, 20> slots{};
};

class FlatPlanner final : public IPlannerFactory {
 public:
  std::unique_ptr<IWorldState> CreateWorldState() override { return std::make_unique<FlatWorldState>(); }
  std::unique_ptr<IMemory> CreateMemory() override { return nullptr; }
  std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent&) override { return nullptr; }
  GOAPActionPtr CreateGOAPAction(E_GOAPAction, Agent&) override { return GOAPActionPtr(nullptr, [](GOAPAction*) {}); }
};

// Like the animation component (passes the action on) and an enemy component (moods).
class MoodHandler final : public IActionHandler {
 public:
  explicit MoodHandler(BlackBoard& bb) : bb_(bb) {}
  void HandleAction(AgentAction* a) override { bb_.UpdateCombatSetting(a); }

 private:
  BlackBoard& bb_;
};
class CountingHandler final : public IActionHandler {
 public:
  void HandleAction(AgentAction* a) override { seen += a->IsActive(); }
  int seen = 0;
};

void BM_ActionPoolTakeReturn(benchmark::State& state) {
  const T kinds[] = {T::E_ATTACK, T::E_INJURY, T::E_COMBAT_MOVE, T::E_GOTO, T::Rotate, T::E_BLOCK};
  for (T k : kinds) AgentActionFactory::Reserve(k, 4);
  for (int i = 0; i < 100; ++i)  // warm up every queue's ring
    for (T k : kinds) {
      AgentAction* a = AgentActionFactory::Create(k);
      a->SetSuccess();
      AgentActionFactory::Return(a);
    }
  const long long before = g_allocations.load();
  size_t i = 0;
  for (auto _ : state) {
    AgentAction* a = AgentActionFactory::Create(kinds[i++ % std::size(kinds)]);
    benchmark::DoNotOptimize(a);
    a->SetSuccess();
    AgentActionFactory::Return(a);
  }
  state.counters["allocs/op"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ActionPoolTakeReturn);

// Baseline for the ratio: the same objects from the heap.
void BM_ActionNewDeleteBaseline(benchmark::State& state) {
  for (auto _ : state) {
    auto* a = new AgentActionAttack();
    benchmark::DoNotOptimize(a);
    a->Reset();
    delete a;
  }
}
BENCHMARK(BM_ActionNewDeleteBaseline);

void BM_BlackBoardDispatchAndRetire(benchmark::State& state) {
  FlatPlanner planner;
  IPlannerFactory::SetInstance(&planner);
  {
    Engine engine;
    SceneNode* node = engine.CreateNode("enemy");
    Agent* agent = node->AddComponent<Agent>();
    BlackBoard& bb = agent->BlackBoard;
    MoodHandler moods(bb);
    CountingHandler anim;
    bb.ActionHandlerAdd(&anim);
    bb.ActionHandlerAdd(&moods);
    SceneNode* targetNode = engine.CreateNode("hero");
    targetNode->SetPosition({0, 0, 1.5f});
    Agent* target = targetNode->AddComponent<Agent>();
    bb.DesiredTarget = target;
    for (int i = 0; i < 100; ++i) {
      AgentAction* a = AgentActionFactory::Create(T::E_ATTACK);
      bb.ActionAdd(a);
      a->SetSuccess();
      bb.Update();
    }
    const long long before = g_allocations.load();
    for (auto _ : state) {
      auto* a = static_cast<AgentActionAttack*>(AgentActionFactory::Create(T::E_ATTACK));
      a->Target = target;
      a->AttackType = E_AttackType::X;
      bb.ActionAdd(a);  // both handlers hear of it
      bb.Update();      // still active: refreshes the weapons range
      a->SetSuccess();
      bb.Update();  // retired to the pool
    }
    state.counters["allocs/op"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(anim.seen);
  }
  IPlannerFactory::SetInstance(nullptr);
}
BENCHMARK(BM_BlackBoardDispatchAndRetire);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
