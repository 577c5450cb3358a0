// The game's planner against the plain transcription of the search, on seeded random problems:
// same end (plan, open list exhausted or budget spent), same node count, same plan action by
// action.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ai/goap_manager.h"
#include "ai/goap_plan.h"
#include "platform/log.h"
#include "reference_planner.h"
#include "planner_support.h"

namespace sk::test {
namespace {

// Small deterministic generator, independent of the game's Random.
struct Rng {
  uint64_t s;
  uint32_t Next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(s >> 33);
  }
  int Range(int lo, int hiExclusive) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hiExclusive - lo)); }
  bool Chance(int percent) { return Range(0, 100) < percent; }
};

// One random value for key k: booleans mostly; some keys hold events, some near-equal vectors
// (which compare equal within tolerance without being identical).
void WriteValue(WorldState& ws, E_PropKey key, Rng& rng, int keyFlavour) {
  switch (keyFlavour) {
    case 1:
      ws.SetWSProperty(key, static_cast<E_EventTypes>(rng.Range(0, 3)));
      break;
    case 2: {
      static const Vec3 kVectors[] = {{1, 0, 0}, {1.000001f, 0, 0}, {0, 2, 0}};
      ws.SetWSProperty(key, kVectors[rng.Range(0, 3)]);
      break;
    }
    default:
      ws.SetWSProperty(key, rng.Chance(50));
  }
}

// With the given chance, a boolean key of ws is set against the live value (work to do).
void Flip(WorldState& ws, const WorldState& live, E_PropKey key, Rng& rng, int percent) {
  const WorldStateProp* mine = ws.GetWSProperty(key);
  const WorldStateProp* now = live.GetWSProperty(key);
  if (!mine || mine->PropType != E_PropType::E_BOOL || !rng.Chance(percent)) return;
  ws.SetWSProperty(key, !(now && now->GetBool()));
}

struct Problem {
  PlannerActor actor;
  WantedStateGoal goal;
};

void MakeProblem(uint64_t seed, Problem& p) {
  Rng rng{seed * 2654435761ull + 17};
  p.actor.Clear();
  p.goal.wanted.Reset();
  int numKeys = rng.Range(2, 9);
  E_PropKey keys[kPropKeyCount];
  int flavour[kPropKeyCount] = {};
  for (int i = 0; i < numKeys; ++i) {
    keys[i] = static_cast<E_PropKey>(rng.Range(0, kPropKeyCount));
    int r = rng.Range(0, 100);
    flavour[i] = r < 80 ? 0 : (r < 92 ? 1 : 2);
  }
  auto pick = [&](int& index) {
    index = rng.Range(0, numKeys);
    return keys[index];
  };
  for (int i = 0; i < numKeys; ++i)
    if (!rng.Chance(8)) WriteValue(p.actor.worldState, keys[i], rng, flavour[i]);

  static const int kPrecedences[] = {0, 0, 0, 50, 70, 80, 90, 95, 100};
  int numActions = rng.Range(2, 12);
  for (int n = 0; n < numActions; ++n) {
    auto type = static_cast<E_GOAPAction>(rng.Range(0, kGOAPActionCount));
    float cost = rng.Chance(85) ? static_cast<float>(rng.Range(1, 6)) : 0.5f * static_cast<float>(rng.Range(1, 9));
    GOAPActionGeneric& a = p.actor.Add(type, cost, kPrecedences[rng.Range(0, 9)]);
    a.ContextHolds = !rng.Chance(10);
    int idx = 0;
    for (int e = rng.Range(1, 3); e > 0; --e) {
      E_PropKey k = pick(idx);
      WriteValue(a.WorldEffects, k, rng, flavour[idx]);
      Flip(a.WorldEffects, p.actor.worldState, k, rng, 70);
    }
    for (int c = rng.Range(0, 4); c > 0; --c) {
      E_PropKey k = pick(idx);
      WriteValue(a.WorldPreconditions, k, rng, flavour[idx]);
    }
  }
  int idx = 0;
  for (int w = rng.Range(1, 4); w > 0; --w) {
    E_PropKey k = pick(idx);
    WriteValue(p.goal.wanted, k, rng, flavour[idx]);
    Flip(p.goal.wanted, p.actor.worldState, k, rng, 85);
  }
}

float CostOf(const std::vector<GOAPAction*>& steps) {
  float c = 0;
  for (GOAPAction* a : steps) c += a->Cost;
  return c;
}

bool Replays(const PlannerActor& actor, WantedStateGoal& goal, const std::vector<GOAPAction*>& steps) {
  WorldState w = actor.worldState;
  for (GOAPAction* a : steps) {
    if (a->WorldPreconditions.GetNumUnsatisfiedWorldStateProps(w) != 0) return false;
    a->ApplyWSEffects(w, w);
  }
  return goal.IsWSSatisfiedForPlanning(w);
}

struct Tally {
  int refused = 0;
  int found = 0, exhausted = 0, budget = 0, root = 0, multiStep = 0, byGraph = 0, graphOnBits = 0, treeOnBits = 0;
};

std::vector<GOAPAction*> StepsOf(const GOAPPlan* plan) {
  std::vector<GOAPAction*> steps;
  for (int i = 0; plan && i < plan->NumberOfSteps(); ++i) steps.push_back(plan->Step(i));
  return steps;
}

// Every problem is planned twice, on one-word states where they fit and on the id form alone;
// both must agree with the transcription and with each other, step for step.
void RunSeeds(uint64_t first, int count, int budget, Tally& tally) {
  LogCapture quiet;
  auto problem = std::make_unique<Problem>();
  for (uint64_t seed = first; seed < first + static_cast<uint64_t>(count); ++seed) {
    MakeProblem(seed, *problem);
    GOAPManager manager(problem->actor, budget);
    manager.Initialize();
    GOAPPlan* plan = manager.BuildPlan(&problem->goal);
    GOAPManager byIds(problem->actor, budget);
    byIds.SetWordStates(false);
    byIds.Initialize();
    ASSERT_EQ(StepsOf(byIds.BuildPlan(&problem->goal)), StepsOf(plan)) << "seed " << seed;
    ASSERT_EQ(static_cast<int>(byIds.AStar.LastResult), static_cast<int>(manager.AStar.LastResult)) << "seed " << seed;
    ASSERT_EQ(byIds.AStar.NodesCreated, manager.AStar.NodesCreated) << "seed " << seed;
    ASSERT_EQ(byIds.AStar.NodesExpanded, manager.AStar.NodesExpanded) << "seed " << seed;
    if (PlanTreeSearch::Fits(manager.Map.Props())) ++tally.treeOnBits;
    if (manager.AStar.LastResult == AStarEngine::E_Result::NodeBudgetSpent) {
      ASSERT_EQ(byIds.GraphSearch()->LastResult, manager.GraphSearch()->LastResult) << "seed " << seed;
      ASSERT_EQ(byIds.GraphSearch()->StatesCreated(), manager.GraphSearch()->StatesCreated()) << "seed " << seed;
      if (manager.GraphSearch()->RanOnBits()) ++tally.graphOnBits;
    }

    ReferencePlanner reference(problem->actor, budget);
    ReferencePlanner::Result want = reference.Plan(problem->goal);

    ASSERT_EQ(static_cast<int>(manager.AStar.LastResult), static_cast<int>(want.end)) << "seed " << seed;
    ASSERT_EQ(manager.AStar.NodesCreated, want.nodesCreated) << "seed " << seed;
    if (want.end == AStarEngine::E_Result::NodeBudgetSpent) {
      // The graph search answers instead: a plan that replays, no dearer than the one the tree
      // search finds with room to spare, or none only when that finds none either.
      ++tally.budget;
      ReferencePlanner roomy(problem->actor, 1 << 10);
      ReferencePlanner::Result wide = roomy.Plan(problem->goal);
      bool wideHolds = !wide.plan.empty() && Replays(problem->actor, problem->goal, wide.plan);
      if (plan) {
        std::vector<GOAPAction*> steps;
        for (int i = 0; i < plan->NumberOfSteps(); ++i) steps.push_back(plan->Step(i));
        ASSERT_TRUE(Replays(problem->actor, problem->goal, steps)) << "seed " << seed;
        if (wideHolds) {
          ASSERT_LE(CostOf(steps), CostOf(wide.plan)) << "seed " << seed;
        }
        ++tally.byGraph;
      } else {
        ASSERT_FALSE(wideHolds) << "seed " << seed;
      }
      continue;
    }
    // The game refuses a chain that does not replay from the live state; otherwise the same plan.
    if (!want.plan.empty() && !Replays(problem->actor, problem->goal, want.plan)) {
      ++tally.refused;
      want.plan.clear();
    }
    ASSERT_EQ(plan ? plan->NumberOfSteps() : 0, static_cast<int>(want.plan.size())) << "seed " << seed;
    for (size_t i = 0; i < want.plan.size(); ++i)
      ASSERT_EQ(plan->Step(static_cast<int>(i)), want.plan[i]) << "seed " << seed << " step " << i;

    switch (want.end) {
      case AStarEngine::E_Result::Found:
        ++tally.found;
        if (want.endedAtRoot) ++tally.root;
        if (want.plan.size() > 1) ++tally.multiStep;
        break;
      case AStarEngine::E_Result::OpenListEmpty:
        ++tally.exhausted;
        break;
      default:
        ++tally.budget;
    }
  }
}

TEST(PlannerEquivalenceTest, SameEndsNodeCountsAndPlansOnRandomProblems) {
  Tally tally;
  RunSeeds(1, 3000, 400, tally);
  std::printf("found %d (at root %d, several steps %d, refused %d), exhausted %d, budget %d (graph plans %d, "
              "on one-word states %d); tree on one-word states %d\n",
              tally.found, tally.root, tally.multiStep, tally.refused, tally.exhausted, tally.budget, tally.byGraph,
              tally.graphOnBits, tally.treeOnBits);
  // The generator must actually reach every kind of ending, or the comparison proves little.
  EXPECT_GT(tally.multiStep, 50);
  EXPECT_GT(tally.exhausted, 100);
  EXPECT_GT(tally.budget, 10);
  EXPECT_GT(tally.root, 10);
  EXPECT_GT(tally.refused, 10);
  EXPECT_GT(tally.graphOnBits, 10);
  EXPECT_GT(tally.treeOnBits, 1000);
  EXPECT_LT(tally.treeOnBits, 2900) << "the id form must be tried too";
}

// The cheapest cost from the live state to one meeting the goal, by plain uniform-cost search
// over whole world states told apart by their text (no estimate, nothing merged but equal
// pictures), or -1 when none is reachable.
float CheapestCost(const PlannerActor& actor, WantedStateGoal& goal) {
  auto text = [](const WorldState& w) {
    char buf[1024];
    w.WriteText(buf, sizeof buf);
    return std::string(buf);
  };
  std::vector<std::pair<float, WorldState>> open{{0.0f, actor.worldState}};
  std::map<std::string, float> best{{text(actor.worldState), 0.0f}};
  while (!open.empty()) {
    size_t at = 0;
    for (size_t i = 1; i < open.size(); ++i)
      if (open[i].first < open[at].first) at = i;
    auto [g, w] = open[at];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
    if (g > best[text(w)]) continue;
    if (goal.IsWSSatisfiedForPlanning(w)) return g;
    for (const auto& a : actor.actions) {
      if (!a || !a->ContextHolds || a->WorldPreconditions.GetNumUnsatisfiedWorldStateProps(w) != 0) continue;
      WorldState next = w;
      a->ApplyWSEffects(next, next);
      float cost = g + a->Cost;
      std::string key = text(next);
      auto it = best.find(key);
      if (it != best.end() && it->second <= cost) continue;
      best[key] = cost;
      open.emplace_back(cost, next);
    }
  }
  return -1;
}

TEST(PlannerEquivalenceTest, GraphSearchPlansCostTheLeastAnyPlanCosts) {
  // A budget of one node leaves every problem to the graph search that does not end at the root.
  LogCapture quiet;
  auto problem = std::make_unique<Problem>();
  int plans = 0, none = 0;
  for (uint64_t seed = 1; seed <= 1500; ++seed) {
    MakeProblem(seed, *problem);
    GOAPManager manager(problem->actor, 1);
    manager.Initialize();
    std::vector<GOAPAction*> steps = StepsOf(manager.BuildPlan(&problem->goal));
    if (manager.AStar.LastResult != AStarEngine::E_Result::NodeBudgetSpent) continue;  // ended at the root
    float want = CheapestCost(problem->actor, problem->goal);
    ASSERT_NE(manager.GraphSearch(), nullptr) << "seed " << seed;
    if (want < 0) {
      ASSERT_TRUE(steps.empty()) << "seed " << seed;
      ASSERT_EQ(manager.GraphSearch()->LastResult, PlanGraphSearch::E_Result::OpenListEmpty) << "seed " << seed;
      ++none;
      continue;
    }
    ASSERT_EQ(manager.GraphSearch()->LastResult, PlanGraphSearch::E_Result::Found) << "seed " << seed;
    if (want == 0) continue;  // the goal holds already: no plan to run
    ASSERT_TRUE(Replays(problem->actor, problem->goal, steps)) << "seed " << seed;
    ASSERT_EQ(CostOf(steps), want) << "seed " << seed;
    ++plans;
  }
  EXPECT_GT(plans, 300);
  EXPECT_GT(none, 300);
}

TEST(PlannerEquivalenceTest, TinyBudgetsCutBothAtTheSameNode) {
  Tally tally;
  for (int budget : {1, 2, 3, 7, 20}) RunSeeds(5000 + static_cast<uint64_t>(budget) * 1000, 300, budget, tally);
  EXPECT_GT(tally.budget, 100);
}

}  // namespace
}  // namespace sk::test
