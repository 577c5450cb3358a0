// The swordsman's melee-kill plan with its real action set and the game's kill goal: weapon
// sheathed, not looking at the hero, out of reach -> look at, show weapon, go to melee range,
// attack. Measured against the one-step alert plan (show the weapon) of the same actor in the
// same run; read the ratio, not the times. Heap allocations per search are counted: building a
// plan must not allocate.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "ai/actions/game_actions_install.h"
#include "ai/agent_goap_manager.h"
#include "ai/goals/game_goals_install.h"
#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "ai/world_state.h"
#include "core/agent.h"
#include "core/i_planner_factory.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/physics/character_controller.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;

struct Swordsman {
  Swordsman() : engine(std::make_unique<Engine>()) {
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    IPlannerFactory::SetInstance(nullptr);
    InstallGameGoals();
    InstallGameActions();
    SceneNode* hn = engine->CreateNode("hero");
    hn->SetPosition({0, 0, 10});
    hero = hn->AddComponent<Agent>();
    SceneNode* node = engine->CreateNode("swordsman");
    node->SetActive(false);
    node->AddComponent<CharacterController>();
    self = node->AddComponent<Agent>();
    node->SetActive(true);
    node->SetRotation(Quat::Euler(0, 180, 0));
    for (A kind : {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
                   A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow,
                   A::weaponHide, A::attackMeleeOnce, A::attackCounter, A::block, A::playAnim, A::tount, A::injury,
                   A::knockdown, A::death})
      self->AddGOAPAction(kind);
    for (E_GOAPGoals g : {E_GOAPGoals::E_KILL_TARGET, E_GOAPGoals::E_ALERT}) self->AddGOAPGoal(g);
    self->InitializeGOAP();
    self->BlackBoard.DesiredTarget = hero;
    self->BlackBoard.DistanceToTarget = 10;
    auto& ws = static_cast<WorldState&>(*self->WorldState);
    ws.SetWSProperty(K::E_ALERTED, true);
    ws.SetWSProperty(K::E_ATTACK_TARGET, true);
    ws.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
  }
  ~Swordsman() { IPlannerFactory::SetInstance(nullptr); }
  GOAPManager& Manager() { return static_cast<AgentGOAPManager&>(*self->m_GoalManager).Manager; }
  GOAPGoal* Goal(E_GOAPGoals type) {
    for (auto& g : Manager().m_GoalSet)
      if (g->GoalType == type) return g.get();
    return nullptr;
  }

  std::unique_ptr<Engine> engine;
  Agent* hero = nullptr;
  Agent* self = nullptr;
};

void RunPlan(benchmark::State& state, E_GOAPGoals type, int expectedSteps) {
  Swordsman s;
  GOAPGoal* goal = s.Goal(type);
  GOAPPlan* p = s.Manager().BuildPlan(goal);  // warm up
  if (!p || p->NumberOfSteps() != expectedSteps) {
    state.SkipWithError("unexpected plan");
    return;
  }
  long before = g_allocations.load();
  for (auto _ : state) {
    GOAPPlan* plan = s.Manager().BuildPlan(goal);
    benchmark::DoNotOptimize(plan);
  }
  state.counters["allocs/search"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_MeleeKillPlan(benchmark::State& state) { RunPlan(state, E_GOAPGoals::E_KILL_TARGET, 4); }
void BM_AlertPlanBaseline(benchmark::State& state) { RunPlan(state, E_GOAPGoals::E_ALERT, 1); }

BENCHMARK(BM_AlertPlanBaseline);
BENCHMARK(BM_MeleeKillPlan);

}  // namespace
}  // namespace sk

BENCHMARK_MAIN();
