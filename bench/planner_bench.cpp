// Planner search: time and heap allocations per plan, the game's planner (GOAPManager::BuildPlan:
// the tree search, on one-word states where they fit, and the graph search once the tree search
// spends its budget) against the plain transcription kept with the tests.
// 1. The four fixed problems of data/planner-problems.json, built as data-driven actions:
//    cost checked against the known optimum, plans replayed from the start state, and for the
//    unsolvable ones how the search ended (open list exhausted or node budget spent).
// 2. A frame of 12 actors with the real enemy action sets (as data) re-planning their combat
//    goals, and the node counts the real action sets need over every boolean world (budget
//    sizing).
// A summary table with medians and ratios is printed after the Google Benchmark run.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ai/goap_manager.h"
#include "ai/goap_plan.h"
#include "ai/reference_planner.h"
#include "ai/planner_support.h"
#include "platform/log.h"

namespace sk::bench {
namespace {

using test::PlannerActor;
using test::ReferencePlanner;
using test::WantedStateGoal;

// One problem from the data file, with the actor and goal built from it. An optimalCost of -1, the
// default when the file gives none, marks a problem that has no plan; Summary then expects an
// empty step list.
struct Problem {
  std::string name;
  int optimalCost = -1;
  int optimalSteps = -1;
  PlannerActor actor;
  WantedStateGoal goal;
  // Indexed by an action's Type: LoadProblems numbers the actions in file order and pushes their
  // names in the same order.
  std::vector<std::string> actionNames;
};

// Reads the problems in file order, which fixes the index the benchmarks select them by. A bad
// file gives an empty list and an oversized problem is left out; main notices either by the count.
std::vector<std::unique_ptr<Problem>> LoadProblems() {
  std::vector<std::unique_ptr<Problem>> out;
  std::string path = std::string(SK_BENCH_DATA_DIR) + "/planner-problems.json";
  std::ifstream in(path);
  // The last argument turns parse exceptions off, so a missing or malformed file gives a discarded
  // value, which the next test catches.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("problems")) {
    std::fprintf(stderr, "%s: not a planner problem file (/problems missing)\n", path.c_str());
    return out;
  }
  for (const auto& pj : doc["problems"]) {
    auto p = std::make_unique<Problem>();
    p->name = pj.value("name", "?");
    p->optimalCost = pj.value("optimal_cost", -1);
    p->optimalSteps = pj.value("optimal_steps", -1);
    std::vector<std::string> facts = pj["facts"].get<std::vector<std::string>>();
    // Facts and actions have no identity of their own here: their positions are cast to E_PropKey
    // and E_GOAPAction. The counts must therefore fit the two enums before any cast is made.
    if (facts.size() > static_cast<size_t>(kPropKeyCount) || pj["actions"].size() > static_cast<size_t>(kGOAPActionCount)) {
      std::fprintf(stderr, "%s: /problems/%s has more facts or actions than the planner holds\n", path.c_str(), p->name.c_str());
      continue;
    }
    // A fact's key is its position in the problem's facts list, so the third fact becomes key 2.
    // Names in start, goal, pre and eff must all come from that list.
    auto key = [&](const std::string& fact) {
      auto it = std::find(facts.begin(), facts.end(), fact);
      return static_cast<E_PropKey>(it - facts.begin());
    };
    for (auto& [fact, value] : pj["start"].items()) p->actor.worldState.SetWSProperty(key(fact), value.get<bool>());
    for (auto& [fact, value] : pj["goal"].items()) p->goal.wanted.SetWSProperty(key(fact), value.get<bool>());
    // Running number cast to E_GOAPAction. It has to advance in step with actionNames, or Summary
    // would print the wrong names.
    int kind = 0;
    for (const auto& aj : pj["actions"]) {
      GOAPActionGeneric& a = p->actor.Add(static_cast<E_GOAPAction>(kind++), aj.value("cost", 1.0f));
      for (auto& [fact, value] : aj["pre"].items()) a.WorldPreconditions.SetWSProperty(key(fact), value.get<bool>());
      for (auto& [fact, value] : aj["eff"].items()) a.WorldEffects.SetWSProperty(key(fact), value.get<bool>());
      p->actionNames.push_back(aj.value("name", "?"));
    }
    out.push_back(std::move(p));
  }
  return out;
}

// Replays a plan from the live state: every precondition must hold when its step starts and the
// goal must hold at the end.
bool PlanHolds(const PlannerActor& actor, const WantedStateGoal& goal, const std::vector<GOAPAction*>& steps) {
  // Works on a copy, so the replay leaves the actor's live state as it was for the next search.
  WorldState w = actor.worldState;
  for (GOAPAction* a : steps) {
    if (a->WorldPreconditions.GetNumUnsatisfiedWorldStateProps(w) != 0) return false;
    // The same state is passed as both arguments, so the effects build up and the next step's
    // preconditions are tested against them.
    a->ApplyWSEffects(w, w);
  }
  // With no steps this asks whether the goal already holds in the start state.
  return goal.wanted.GetNumUnsatisfiedWorldStateProps(w) == 0;
}

// Copies the step pointers out in execution order. A null plan gives an empty list, so callers
// need no null test but cannot tell it from a plan of no steps.
std::vector<GOAPAction*> Steps(const GOAPPlan* plan) {
  std::vector<GOAPAction*> s;
  for (int i = 0; plan && i < plan->NumberOfSteps(); ++i) s.push_back(plan->Step(i));
  return s;
}

// Sums the plain action costs; precedence has no part in it. An empty list costs 0.
float CostOf(const std::vector<GOAPAction*>& steps) {
  float c = 0;
  for (GOAPAction* a : steps) c += a->Cost;
  return c;
}

// How the tree search ended, in words for the summary table. "node budget spent" does not mean
// there is no plan, as the graph search may still have found one.
const char* EndName(AStarEngine::E_Result r) {
  switch (r) {
    case AStarEngine::E_Result::Found: return "plan";
    case AStarEngine::E_Result::OpenListEmpty: return "open list empty";
    case AStarEngine::E_Result::NodeBudgetSpent: return "node budget spent";
    default: return "-";
  }
}

// The counterpart for the graph search. Running out of states to open is worded as a proof here,
// while CapacitySpent leaves the question open.
const char* GraphEndName(PlanGraphSearch::E_Result r) {
  switch (r) {
    case PlanGraphSearch::E_Result::Found: return "plan";
    case PlanGraphSearch::E_Result::OpenListEmpty: return "proven unreachable";
    case PlanGraphSearch::E_Result::CapacitySpent: return "out of room";
    default: return "-";
  }
}

// Loaded once, on the first call, and shared by the benchmarks and the summary. That first call is
// the count check in main, so the file is read before anything is timed.
std::vector<std::unique_ptr<Problem>>& Problems() {
  static std::vector<std::unique_ptr<Problem>> problems = LoadProblems();
  return problems;
}

// The argument is an index into Problems(), unchecked here; main has made sure that 0 to 3 exist.
void BM_PlannerFast(benchmark::State& state) {
  Problem& p = *Problems()[static_cast<size_t>(state.range(0))];
  GOAPManager manager(p.actor);
  manager.Initialize();
  // One search before the counter is read, so that what the first search allocates is not charged
  // to the measured ones.
  manager.BuildPlan(&p.goal);
  uint64_t before = g_allocations;
  for (auto _ : state) benchmark::DoNotOptimize(manager.BuildPlan(&p.goal));
  state.counters["allocs_per_plan"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
  // The node count of the last tree search; every iteration solves the same problem from the same
  // state.
  state.counters["nodes"] = manager.AStar.NodesCreated;
  state.SetLabel(p.name);
}

void BM_PlannerReference(benchmark::State& state) {
  Problem& p = *Problems()[static_cast<size_t>(state.range(0))];
  // Given the same node budget as the manager's default, so both planners give up at the same
  // limit.
  ReferencePlanner reference(p.actor, GOAPManager::kDefaultNodeBudget);
  for (auto _ : state) benchmark::DoNotOptimize(reference.Plan(p.goal));
  state.SetLabel(p.name);
}

// DenseRange includes both ends: four runs, one for each problem main insists on. Another problem
// in the file needs this range, the next one and the check in main changed together.
BENCHMARK(BM_PlannerFast)->DenseRange(0, 3);
BENCHMARK(BM_PlannerReference)->DenseRange(0, 3);

// ---- the real action sets, as data ----------------------------------------------------------

struct ActionRow {
  // The key FillActor looks rows up by.
  E_GOAPAction kind;
  float cost;
  int precedence;
  // Property and value pairs. An empty pre asks nothing of the world: gotoMeleeRange can start
  // from any state, while attackMeleeOnce needs three properties true.
  std::vector<std::pair<E_PropKey, bool>> pre, eff;
};

using K = E_PropKey;
using A = E_GOAPAction;

// One row per action kind, shared by all the actor sets. FillActor adds an action for each
// matching row, so a kind listed twice would be added twice, and a kind without a row would be
// left out without a message.
const std::vector<ActionRow>& ActionTable() {
  static const std::vector<ActionRow> rows = {
      {A::gotoMeleeRange, 3, 70, {}, {{K::E_IN_WEAPONS_RANGE, true}}},
      {A::combatMoveRight, 2, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::MoveToRight, true}}},
      {A::combatMoveLeft, 2, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::MoveToLeft, true}}},
      {A::combatMoveForward, 3, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_COMBAT_RANGE, true}, {K::E_AT_TARGET_POS, true}}},
      {A::combatMoveBackward, 2, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_COMBAT_RANGE, false}, {K::E_AT_TARGET_POS, true}}},
      {A::combatRunForward, 2, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_COMBAT_RANGE, true}, {K::E_AT_TARGET_POS, true}}},
      {A::combatRunBackward, 2, 0, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_COMBAT_RANGE, false}, {K::E_AT_TARGET_POS, true}}},
      {A::lookatTarget, 1, 95, {}, {{K::E_LOOKING_AT_TARGET, true}}},
      {A::weaponShow, 1, 90, {}, {{K::E_WEAPON_IN_HANDS, true}}},
      {A::weaponHide, 1, 0, {}, {{K::E_WEAPON_IN_HANDS, false}}},
      {A::attackMeleeOnce, 2, 0, {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackWhirl, 2, 80, {{K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackMeleeTwoSwords, 2, 0, {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackBow, 2, 0, {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackBoss, 2, 50, {{K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackRoll, 1, 80, {{K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}}, {{K::E_ATTACK_TARGET, false}}},
      {A::attackCounter, 2, 80, {}, {{K::E_ATTACK_TARGET, false}}},
      {A::playAnim, 1, 0, {}, {{K::E_PLAY_ANIM, false}}},
      {A::tount, 1, 0, {}, {{K::E_IDLING, false}}},
      {A::block, 2, 100, {}, {{K::E_IN_BLOCK, true}}},
      {A::gotoPos, 5, 70, {}, {{K::E_AT_TARGET_POS, true}}},
      {A::move, 5, 30, {}, {{K::E_AT_TARGET_POS, true}}},
      {A::orderAttack, 4, 0, {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}}, {{K::E_ATTACK_TARGET, true}}},
      {A::orderDodge, 2, 0, {}, {{K::E_IN_DODGE, true}}},
      {A::rollToTarget, 2, 80, {}, {{K::E_IN_WEAPONS_RANGE, true}}},
      {A::useLever, 2, 0, {{K::E_AT_TARGET_POS, true}, {K::E_WEAPON_IN_HANDS, false}}, {{K::E_USE_WORLD_OBJECT, false}}},
      {A::teleport, 1, 90, {}, {{K::E_TELEPORT, false}}},
  };
  return rows;
}

struct ActorSet {
  // Printed by SizeBudget to tell which set needed the largest search.
  const char* name;
  std::vector<A> actions;
};

// The order matters: Frame takes the first six entries by index, so the hero has to stay behind
// the enemies.
const std::vector<ActorSet>& ActorSets() {
  static const std::vector<ActorSet> sets = {
      {"SwordsMan", {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide, A::attackMeleeOnce, A::attackCounter, A::block, A::playAnim, A::tount}},
      {"Peasant", {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide, A::attackMeleeOnce}},
      {"TwoSwordsMan", {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget, A::weaponShow, A::weaponHide, A::attackMeleeTwoSwords, A::attackWhirl, A::playAnim, A::tount}},
      {"Bowman", {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward, A::combatMoveBackward, A::lookatTarget, A::weaponShow, A::attackBow}},
      {"MiniBoss01", {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackMeleeOnce, A::attackRoll, A::playAnim}},
      {"BossOrochi", {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackBoss, A::attackMeleeOnce, A::playAnim}},
      {"Hero", {A::gotoPos, A::move, A::gotoMeleeRange, A::weaponShow, A::weaponHide, A::orderAttack, A::orderDodge, A::rollToTarget, A::useLever, A::playAnim, A::teleport}},
  };
  return sets;
}

// The goals' wanted properties (the reaction goals' event keys are left out: their actions
// answer on context alone and plan in one step).
const std::vector<std::vector<std::pair<K, bool>>>& GoalWants() {
  // A goal can want a property false as well as true: killing the target means E_ATTACK_TARGET
  // becomes false, ordering an attack means it becomes true.
  static const std::vector<std::vector<std::pair<K, bool>>> goals = {
      {{K::E_ATTACK_TARGET, false}},                           // kill target
      {{K::E_ATTACK_TARGET, true}},                            // order attack
      {{K::E_IN_COMBAT_RANGE, true}, {K::E_AT_TARGET_POS, true}},   // combat move forward
      {{K::E_IN_COMBAT_RANGE, false}, {K::E_AT_TARGET_POS, true}},  // combat move backward
      {{K::MoveToLeft, true}}, {{K::MoveToRight, true}},
      {{K::E_LOOKING_AT_TARGET, true}}, {{K::E_IN_BLOCK, true}},
      {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_WEAPON_IN_HANDS, false}},
      {{K::E_USE_WORLD_OBJECT, false}}, {{K::E_PLAY_ANIM, false}}, {{K::E_IDLING, false}},
      {{K::E_AT_TARGET_POS, true}}, {{K::E_IN_DODGE, true}}, {{K::E_TELEPORT, false}},
  };
  return goals;
}

// The position is the bit number in SetWorld: E_IDLING is bit 0, E_WEAPON_IN_HANDS bit 6. The 14
// keys cover each property that ActionTable and GoalWants use; one more key doubles the number of
// worlds SizeBudget visits.
const K kBoolKeys[] = {K::E_IDLING, K::E_AT_TARGET_POS, K::E_IN_DODGE, K::E_ATTACK_TARGET, K::E_LOOKING_AT_TARGET,
                       K::E_IN_WEAPONS_RANGE, K::E_WEAPON_IN_HANDS, K::E_USE_WORLD_OBJECT, K::E_PLAY_ANIM,
                       K::E_IN_BLOCK, K::E_IN_COMBAT_RANGE, K::MoveToRight, K::MoveToLeft, K::E_TELEPORT};

// Replaces the actor's actions with those of the set, in the set's order. Both callers fill the
// actor before they build a manager on it.
void FillActor(PlannerActor& actor, const ActorSet& set) {
  actor.Clear();
  for (A kind : set.actions)
    for (const ActionRow& r : ActionTable())
      if (r.kind == kind) {
        GOAPActionGeneric& a = actor.Add(kind, r.cost, r.precedence);
        for (auto [k, v] : r.pre) a.WorldPreconditions.SetWSProperty(k, v);
        for (auto [k, v] : r.eff) a.WorldEffects.SetWSProperty(k, v);
      }
}

// Writes all the keys, true or false, so nothing is left of the previous world. With bits = 5
// (binary 101), E_IDLING and E_IN_DODGE are true and the other twelve false.
void SetWorld(WorldState& ws, uint32_t bits) {
  for (size_t i = 0; i < std::size(kBoolKeys); ++i) ws.SetWSProperty(kBoolKeys[i], ((bits >> i) & 1u) != 0);
}

// Every actor set, every goal, every boolean world: the largest search the real sets make.
void SizeBudget() {
  int worst = 0;
  const char* worstSet = "";
  int spent = 0;
  long searches = 0, plans = 0, wrong = 0;
  for (const ActorSet& set : ActorSets()) {
    auto actor = std::make_unique<PlannerActor>();
    FillActor(*actor, set);
    // Builds with 32768 nodes rather than the default budget, to see how many a search would
    // really use. The message at the end has this number written in its text.
    GOAPManager manager(*actor, 1 << 15);
    manager.Initialize();
    for (const auto& wants : GoalWants()) {
      WantedStateGoal goal;
      for (auto [k, v] : wants) goal.wanted.SetWSProperty(k, v);
      // 14 keys give 16384 worlds; with 7 sets and 16 goals that makes 1,835,008 searches.
      for (uint32_t bits = 0; bits < (1u << std::size(kBoolKeys)); ++bits) {
        // The world is changed in place under the same manager, which plans for this actor, so no
        // manager has to be built per world.
        SetWorld(actor->worldState, bits);
        GOAPPlan* plan = manager.BuildPlan(&goal);
        ++searches;
        if (plan) {
          ++plans;
          // A plan that does not survive the replay is counted, not treated as an error; the total
          // is printed at the end.
          if (!PlanHolds(*actor, goal, Steps(plan))) ++wrong;
        }
        // This is the tree search's result. A search can count both here and under plans, when the
        // graph search answers after the budget is gone.
        if (manager.AStar.LastResult == AStarEngine::E_Result::NodeBudgetSpent) ++spent;
        // The strict comparison keeps the first set that reached the largest count.
        if (manager.AStar.NodesCreated > worst) {
          worst = manager.AStar.NodesCreated;
          worstSet = set.name;
        }
      }
    }
  }
  std::printf("budget sizing: %ld searches over the real action sets; largest %d nodes (%s), %d hit 32768; "
              "%ld plans, %ld of them fail when replayed from the live state\n",
              searches, worst, worstSet, spent, plans, wrong);
}

// 12 actors of mixed kinds, each building its kill-target plan once per physics step.
struct Frame {
  // Held by pointer because each manager is built on a reference to its actor: when the vector
  // grows, the pointers move but the actors stay. Declared before managers, so the actors are
  // destroyed after them.
  std::vector<std::unique_ptr<PlannerActor>> actors;
  std::vector<std::unique_ptr<GOAPManager>> managers;
  WantedStateGoal goal;
  Frame() {
    goal.wanted.SetWSProperty(K::E_ATTACK_TARGET, false);
    for (int i = 0; i < 12; ++i) {
      actors.push_back(std::make_unique<PlannerActor>());
      // Twelve actors over six enemy sets: each kind appears twice, and the hero, at index 6, is
      // left out.
      FillActor(*actors.back(), ActorSets()[static_cast<size_t>(i % 6)]);
      SetWorld(actors.back()->worldState, 0);
      // These sets have no action that draws a weapon, and their attacks all require one in hand.
      // Starting unarmed, they could not reach the goal at all.
      bool armedFromStart = !actors.back()->GetAction(A::weaponShow);  // the bosses
      actors.back()->worldState.SetWSProperty(K::E_WEAPON_IN_HANDS, armedFromStart);
      // The goal wants this property false, and SetWorld(0) has just made it so. Without this line
      // the goal would already hold and there would be nothing to plan.
      actors.back()->worldState.SetWSProperty(K::E_ATTACK_TARGET, true);
      actors.back()->worldState.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
      managers.push_back(std::make_unique<GOAPManager>(*actors.back()));
      managers.back()->Initialize();
    }
  }
};

void BM_FrameOf12Fast(benchmark::State& state) {
  Frame f;
  // Each manager plans once before the counter is read, as in BM_PlannerFast.
  for (auto& m : f.managers) m->BuildPlan(&f.goal);
  uint64_t before = g_allocations;
  for (auto _ : state)
    for (auto& m : f.managers) benchmark::DoNotOptimize(m->BuildPlan(&f.goal));
  // A frame here is all twelve plans together, not one plan.
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}

void BM_FrameOf12Reference(benchmark::State& state) {
  Frame f;
  std::vector<std::unique_ptr<ReferencePlanner>> refs;
  // The reference planners get the same actors and worlds as the managers, and the same budget, so
  // the two frame benchmarks can be compared.
  for (auto& a : f.actors) refs.push_back(std::make_unique<ReferencePlanner>(*a, GOAPManager::kDefaultNodeBudget));
  for (auto _ : state)
    for (auto& r : refs) benchmark::DoNotOptimize(r->Plan(f.goal));
}

BENCHMARK(BM_FrameOf12Fast);
BENCHMARK(BM_FrameOf12Reference);

// ---- summary ---------------------------------------------------------------------------------

template <class F>
double MedianNs(F&& run, int batch) {
  // Each sample is the mean time of one call over a whole batch, which spreads the cost of reading
  // the clock. The median of the samples then keeps a few disturbed batches from shifting the
  // result.
  std::vector<double> samples;
  for (int s = 0; s < 21; ++s) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) run();
    auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / batch);
  }
  std::sort(samples.begin(), samples.end());
  // With 21 samples this is index 10, with ten samples on either side.
  return samples[samples.size() / 2];
}

void Summary() {
  std::printf("\n%-28s %10s %12s %7s  %-5s %-6s %-6s %6s  %-18s %s\n", "problem", "fast ns", "reference ns", "ratio",
              "cost", "optim", "valid", "allocs", "search end", "plan");
  for (auto& pp : Problems()) {
    Problem& p = *pp;
    GOAPManager manager(p.actor);
    manager.Initialize();
    ReferencePlanner reference(p.actor, GOAPManager::kDefaultNodeBudget);
    GOAPPlan* plan = manager.BuildPlan(&p.goal);
    // Copied before BuildPlan runs again, so the cost, replay and comparison below all concern
    // this first plan.
    std::vector<GOAPAction*> steps = Steps(plan);
    ReferencePlanner::Result ref = reference.Plan(p.goal);
    // Where the tree search spends its budget the graph search answers, so only the end is compared.
    bool spent = ref.end == AStarEngine::E_Result::NodeBudgetSpent;
    // Plans are compared action pointer by action pointer, in order, which works because both
    // planners use the same actor's actions. An equally cheap plan in another order counts as
    // different.
    bool same = ref.end == manager.AStar.LastResult && (spent || ref.plan == steps);
    AStarEngine::E_Result end = manager.AStar.LastResult;
    int nodes = manager.AStar.NodesCreated;
    uint64_t before = g_allocations;
    // The first build above has served as the warm-up, so this is the average of 100 repeated
    // searches.
    for (int i = 0; i < 100; ++i) manager.BuildPlan(&p.goal);
    double allocs = static_cast<double>(g_allocations - before) / 100.0;
    // Large searches get small batches to keep the table quick. Above 200 nodes it is 20 runs, and
    // 20 / 4 + 1 = 6 for the reference; otherwise 400 and 101.
    int batch = nodes > 200 ? 20 : 400;
    double fast = MedianNs([&] { benchmark::DoNotOptimize(manager.BuildPlan(&p.goal)); }, batch);
    double slow = MedianNs([&] { benchmark::DoNotOptimize(reference.Plan(p.goal)); }, batch / 4 + 1);
    std::string planText;
    for (GOAPAction* a : steps) planText += (planText.empty() ? "" : ", ") + p.actionNames[static_cast<size_t>(a->Type)];
    // Without a known optimum the right answer is no plan at all; otherwise there must be a plan,
    // and its cost must match exactly.
    bool costOk = p.optimalCost < 0 ? steps.empty() : (!steps.empty() && CostOf(steps) == static_cast<float>(p.optimalCost));
    std::string endText = EndName(end);
    // The graph search's outcome is added just where the tree search ran out of budget, the case
    // in which it takes over. The pointer can be null, so it is tested first.
    if (const PlanGraphSearch* g = manager.GraphSearch(); g && end == AStarEngine::E_Result::NodeBudgetSpent)
      endText += std::string(" > graph: ") + GraphEndName(g->LastResult) + " (" + std::to_string(g->StatesCreated()) +
                 " states, " + std::to_string(g->StatesExpanded()) + " expanded)";
    // The ratio is reference time over fast time, so 8.0x means the game's planner took an eighth
    // of the time. "NO" under valid is a plan that failed its replay.
    std::printf("%-28s %10.0f %12.0f %6.1fx  %-5g %-6d %-6s %6.1f  %-18s %s%s%s (%d nodes, %d expanded)\n", p.name.c_str(), fast, slow,
                slow / fast, static_cast<double>(CostOf(steps)), p.optimalCost,
                steps.empty() ? "-" : (PlanHolds(p.actor, p.goal, steps) ? "yes" : "NO"), allocs, endText.c_str(),
                planText.empty() ? "(no plan)" : planText.c_str(), costOk ? "" : "  [cost differs from optimum]",
                same ? "" : "  [DIFFERS FROM REFERENCE]", nodes, manager.AStar.NodesExpanded);
  }
  Frame f;
  std::vector<std::unique_ptr<ReferencePlanner>> refs;
  for (auto& a : f.actors) refs.push_back(std::make_unique<ReferencePlanner>(*a, GOAPManager::kDefaultNodeBudget));
  // One call runs all twelve managers, so the median is the time of a whole frame.
  double fast = MedianNs([&] { for (auto& m : f.managers) benchmark::DoNotOptimize(m->BuildPlan(&f.goal)); }, 50);
  double slow = MedianNs([&] { for (auto& r : refs) benchmark::DoNotOptimize(r->Plan(f.goal)); }, 10);
  std::printf("%-28s %10.0f %12.0f %6.1fx  (12 kill-target plans of mixed enemy kinds)\n", "frame_of_12_actors", fast, slow, slow / fast);
  SizeBudget();
  for (auto& pp : Problems()) {
    // For a problem without a plan no budget would end the loop below early, so it is skipped.
    if (pp->optimalCost < 0) continue;
    // Tries 1024, 4096 and so on up to 1048576 nodes, six budgets at most, and stops at the first
    // that gives a plan.
    for (int budget = 1024; budget <= (1 << 20); budget *= 4) {
      GOAPManager m(pp->actor, budget);
      // Otherwise the graph search could supply the plan after the budget was spent, and the loop
      // would stop at a budget too small for the tree search.
      m.SetGraphCapacity(1);  // the tree search alone
      m.Initialize();
      GOAPPlan* plan = m.BuildPlan(&pp->goal);
      std::printf("%s with a budget of %d nodes: %s, %d nodes, cost %g\n", pp->name.c_str(), budget,
                  EndName(m.AStar.LastResult), m.AStar.NodesCreated, static_cast<double>(CostOf(Steps(plan))));
      if (plan) break;
    }
  }
}

}  // namespace
}  // namespace sk::bench

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv, so whatever is left for the next check is a
  // mistyped or unknown option.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The benchmarks index problems 0 to 3 without a check, so exactly four must have loaded. It
  // comes before stderr is redirected, so the loader's messages can still be read.
  if (sk::bench::Problems().size() != 4) return 1;
  // Failed searches write their log lines; to the null device they cost no heap, as in the game.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Printed to stdout, which the redirection leaves alone. It does its own timing and runs
  // whatever benchmark filter was given.
  sk::bench::Summary();
  return 0;
}
