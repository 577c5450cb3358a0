// The planner's search on hand-made problems: the design's worked example and tie-breaks, the
// end test, and the node budget on searches that never run dry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/goap_manager.h"
#include "ai/goap_plan.h"
#include "platform/log.h"
#include "planner_support.h"
#include "reference_planner.h"

namespace sk::test {
namespace {

using K = E_PropKey;
using A = E_GOAPAction;

class PlannerSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { GOAPManager::ForgetBudgetWarnings(); }

  GOAPActionGeneric& Action(A kind, float cost, int precedence, std::vector<std::pair<K, bool>> pre,
                            std::vector<std::pair<K, bool>> eff) {
    GOAPActionGeneric& a = actor.Add(kind, cost, precedence);
    for (auto [k, v] : pre) a.WorldPreconditions.SetWSProperty(k, v);
    for (auto [k, v] : eff) a.WorldEffects.SetWSProperty(k, v);
    return a;
  }

  // Plans with a fresh manager and checks the transcription agrees (on the tree search's end,
  // and on the plan wherever the tree search ended by itself); returns the steps' kinds.
  std::vector<A> Plan(int budget = GOAPManager::kDefaultNodeBudget, int graphCapacity = PlanGraphSearch::kDefaultCapacity) {
    manager = std::make_unique<GOAPManager>(actor, budget);
    manager->SetGraphCapacity(graphCapacity);
    manager->Initialize();
    GOAPPlan* plan = manager->BuildPlan(&goal);
    std::vector<A> kinds;
    for (int i = 0; plan && i < plan->NumberOfSteps(); ++i) kinds.push_back(plan->Step(i)->Type);
    ReferencePlanner reference(actor, budget);
    ReferencePlanner::Result want = reference.Plan(goal);
    EXPECT_EQ(static_cast<int>(want.end), static_cast<int>(manager->AStar.LastResult));
    if (want.end == AStarEngine::E_Result::NodeBudgetSpent) return kinds;  // the graph search's answer
    std::vector<A> wantKinds;
    for (GOAPAction* a : want.plan) wantKinds.push_back(a->Type);
    EXPECT_EQ(wantKinds, kinds);
    return kinds;
  }

  LogCapture log;
  PlannerActor actor;
  WantedStateGoal goal;
  std::unique_ptr<GOAPManager> manager;
};

// The actions of the kill example, with the costs and precedences of the real action table.
void KillExample(PlannerActor& actor, WantedStateGoal& goal) {
  actor.worldState.SetWSProperty(K::E_ATTACK_TARGET, true);
  actor.worldState.SetWSProperty(K::E_WEAPON_IN_HANDS, false);
  actor.worldState.SetWSProperty(K::E_IN_WEAPONS_RANGE, false);
  actor.worldState.SetWSProperty(K::E_LOOKING_AT_TARGET, false);
  goal.wanted.SetWSProperty(K::E_ATTACK_TARGET, false);
}

TEST_F(PlannerSearchTest, KillTargetPlanLooksShowsClosesInAndAttacks) {
  KillExample(actor, goal);
  Action(A::weaponShow, 1, 90, {}, {{K::E_WEAPON_IN_HANDS, true}});
  Action(A::gotoMeleeRange, 3, 70, {}, {{K::E_IN_WEAPONS_RANGE, true}});
  Action(A::lookatTarget, 1, 95, {}, {{K::E_LOOKING_AT_TARGET, true}});
  Action(A::attackMeleeOnce, 2, 0,
         {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}},
         {{K::E_ATTACK_TARGET, false}});
  EXPECT_EQ(Plan(), (std::vector<A>{A::lookatTarget, A::weaponShow, A::gotoMeleeRange, A::attackMeleeOnce}));
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::Found);
}

TEST_F(PlannerSearchTest, EqualScoresTakeTheHigherPrecedenceFirst) {
  // Two one-step answers of equal cost: the higher precedence wins, whichever kind is lower.
  actor.worldState.SetWSProperty(K::E_IN_BLOCK, false);
  goal.wanted.SetWSProperty(K::E_IN_BLOCK, true);
  Action(A::move, 2, 10, {}, {{K::E_IN_BLOCK, true}});
  Action(A::block, 2, 100, {}, {{K::E_IN_BLOCK, true}});
  EXPECT_EQ(Plan(), (std::vector<A>{A::block}));
  actor.actions[static_cast<size_t>(A::move)]->Precedence = 100;
  EXPECT_EQ(Plan(), (std::vector<A>{A::move})) << "equal precedence: the earlier kind is inserted first";
}

TEST_F(PlannerSearchTest, GoalThatAlreadyHoldsGetsNoPlan) {
  actor.worldState.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
  goal.wanted.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
  Action(A::weaponShow, 1, 90, {}, {{K::E_WEAPON_IN_HANDS, true}});
  EXPECT_TRUE(Plan().empty());
  EXPECT_EQ(log.Count("- FAILED , no node "), 1);
}

TEST_F(PlannerSearchTest, ContradictingEffectIsExpandedButNeverEndsTheSearch) {
  // hide "solves" the wanted key during the search, but its effect is the opposite value.
  actor.worldState.SetWSProperty(K::E_WEAPON_IN_HANDS, false);
  goal.wanted.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
  Action(A::weaponHide, 1, 0, {}, {{K::E_WEAPON_IN_HANDS, false}});
  EXPECT_TRUE(Plan().empty());
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::OpenListEmpty);
  EXPECT_EQ(manager->AStar.NodesCreated, 2);
  Action(A::weaponShow, 3, 0, {}, {{K::E_WEAPON_IN_HANDS, true}});
  EXPECT_EQ(Plan(), (std::vector<A>{A::weaponShow})) << "the dearer but right action wins";
}

TEST_F(PlannerSearchTest, ActionWhoseContextFailsIsNotConsidered) {
  actor.worldState.SetWSProperty(K::E_LOOKING_AT_TARGET, false);
  goal.wanted.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
  Action(A::lookatTarget, 1, 95, {}, {{K::E_LOOKING_AT_TARGET, true}}).ContextHolds = false;
  EXPECT_TRUE(Plan().empty());
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::OpenListEmpty);
}

// Two actions feeding each other's preconditions around a goal nothing can reach: each step
// breaks what the one before fixed, so the tree search would never run dry. The goal wants the
// actor alerted and dodging; the dodge drops the alert and every alerting step ends the dodge.
void PreconditionCycle(PlannerActor& actor, WantedStateGoal& goal) {
  actor.kind = 3;
  actor.kindName = "Bowman";
  for (K k : {K::E_ALERTED, K::E_IN_BLOCK, K::E_IN_DODGE}) actor.worldState.SetWSProperty(k, false);
  goal.wanted.SetWSProperty(K::E_ALERTED, true);
  goal.wanted.SetWSProperty(K::E_IN_DODGE, true);
  GOAPActionGeneric& dodge = actor.Add(A::orderDodge, 1, 0);
  dodge.WorldEffects.SetWSProperty(K::E_IN_DODGE, true);
  dodge.WorldEffects.SetWSProperty(K::E_ALERTED, false);
}

TEST_F(PlannerSearchTest, PreconditionCycleSpendsTheTreeBudgetAndTheGraphSearchProvesItUnreachable) {
  PreconditionCycle(actor, goal);
  Action(A::block, 1, 0, {{K::E_IN_BLOCK, false}}, {{K::E_ALERTED, true}, {K::E_IN_BLOCK, true}, {K::E_IN_DODGE, false}});
  Action(A::tount, 1, 0, {{K::E_IN_BLOCK, true}}, {{K::E_IN_BLOCK, false}, {K::E_ALERTED, true}, {K::E_IN_DODGE, false}});
  EXPECT_TRUE(Plan(300).empty());
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::NodeBudgetSpent);
  EXPECT_EQ(manager->AStar.NodesCreated, 300);
  ASSERT_NE(manager->GraphSearch(), nullptr);
  EXPECT_EQ(manager->GraphSearch()->LastResult, PlanGraphSearch::E_Result::OpenListEmpty);
  // The live state, blocking, dodging, and from each the other step and back.
  EXPECT_EQ(manager->GraphSearch()->StatesCreated(), 5);
  EXPECT_EQ(log.Count("node budget spent"), 0);
  EXPECT_EQ(log.Count("- FAILED , no node "), 1);
}

TEST_F(PlannerSearchTest, WantedKeyNoActionSuppliesIsProvenUnreachableAtTheLiveState) {
  PreconditionCycle(actor, goal);
  actor.actions[static_cast<size_t>(A::orderDodge)].reset();
  Action(A::block, 1, 0, {{K::E_IN_BLOCK, false}}, {{K::E_ALERTED, true}, {K::E_IN_BLOCK, true}});
  Action(A::tount, 1, 0, {{K::E_IN_BLOCK, true}}, {{K::E_IN_BLOCK, false}, {K::E_ALERTED, true}});
  Action(A::weaponShow, 1, 0, {}, {{K::E_IN_DODGE, false}});  // the wrong value
  EXPECT_TRUE(Plan(300).empty());
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::NodeBudgetSpent);
  ASSERT_NE(manager->GraphSearch(), nullptr);
  EXPECT_EQ(manager->GraphSearch()->LastResult, PlanGraphSearch::E_Result::OpenListEmpty);
  EXPECT_EQ(manager->GraphSearch()->StatesCreated(), 1);
  // Already true in the live world, the same key is no obstacle; breaking it is a dead end.
  actor.worldState.SetWSProperty(K::E_IN_DODGE, true);
  EXPECT_EQ(Plan(1), (std::vector<A>{A::block}));
  EXPECT_EQ(manager->GraphSearch()->LastResult, PlanGraphSearch::E_Result::Found);
}

TEST_F(PlannerSearchTest, BothSearchesOutOfRoomSayItOncePerActorKindAndGoal) {
  PreconditionCycle(actor, goal);
  Action(A::block, 1, 0, {{K::E_IN_BLOCK, false}}, {{K::E_ALERTED, true}, {K::E_IN_BLOCK, true}, {K::E_IN_DODGE, false}});
  Action(A::tount, 1, 0, {{K::E_IN_BLOCK, true}}, {{K::E_IN_BLOCK, false}, {K::E_ALERTED, true}, {K::E_IN_DODGE, false}});
  EXPECT_TRUE(Plan(300, 1).empty());
  EXPECT_EQ(manager->GraphSearch()->LastResult, PlanGraphSearch::E_Result::CapacitySpent);
  EXPECT_EQ(log.Count("node budget spent"), 1);
  EXPECT_EQ(log.Count("Bowman"), 1);

  // Once per actor kind and goal: again for the same pair says nothing new...
  manager->BuildPlan(&goal);
  manager->BuildPlan(&goal);
  EXPECT_EQ(log.Count("node budget spent"), 1);
  // ...another goal kind or another actor kind reports once more.
  WantedStateGoal other(E_GOAPGoals::E_ALERT);
  other.wanted.CopyWorldState(goal.wanted);
  manager->BuildPlan(&other);
  actor.kind = 0;
  manager->BuildPlan(&goal);
  EXPECT_EQ(log.Count("node budget spent"), 3);
  // The ordinary failure lines still come every time.
  EXPECT_EQ(log.Count("- FAILED , no node "), 5);
}

float Cost(const std::vector<A>& kinds, const PlannerActor& actor) {
  float c = 0;
  for (A k : kinds) c += actor.GetAction(k)->Cost;
  return c;
}

TEST_F(PlannerSearchTest, PlanFoundWithinTheBudgetIsTheUnboundedOneAndBelowItTheGraphFindsAsCheapAPlan) {
  KillExample(actor, goal);
  Action(A::weaponShow, 1, 90, {}, {{K::E_WEAPON_IN_HANDS, true}});
  Action(A::gotoMeleeRange, 3, 70, {}, {{K::E_IN_WEAPONS_RANGE, true}});
  Action(A::lookatTarget, 1, 95, {}, {{K::E_LOOKING_AT_TARGET, true}});
  Action(A::attackMeleeOnce, 2, 0,
         {{K::E_IN_WEAPONS_RANGE, true}, {K::E_WEAPON_IN_HANDS, true}, {K::E_LOOKING_AT_TARGET, true}},
         {{K::E_ATTACK_TARGET, false}});
  std::vector<A> full = Plan(1 << 14);
  int needed = manager->AStar.NodesCreated;
  EXPECT_EQ(Plan(needed), full);
  std::vector<A> byGraph = Plan(needed - 1);
  EXPECT_EQ(manager->AStar.LastResult, AStarEngine::E_Result::NodeBudgetSpent);
  ASSERT_EQ(byGraph.size(), full.size());
  EXPECT_EQ(byGraph.back(), A::attackMeleeOnce);
  EXPECT_EQ(Cost(byGraph, actor), Cost(full, actor));
}

TEST_F(PlannerSearchTest, GraphSearchTakesTheCheaperOfTwoRoutes) {
  // One dear action does it alone; three cheap ones do it together.
  for (K k : {K::E_ATTACK_TARGET, K::E_IN_BLOCK, K::E_IN_DODGE}) actor.worldState.SetWSProperty(k, false);
  actor.worldState.SetWSProperty(K::E_ALERTED, false);
  goal.wanted.SetWSProperty(K::E_ALERTED, true);
  Action(A::tount, 10, 0, {}, {{K::E_ALERTED, true}});
  Action(A::block, 1, 0, {}, {{K::E_IN_BLOCK, true}});
  Action(A::orderDodge, 1, 0, {{K::E_IN_BLOCK, true}}, {{K::E_IN_DODGE, true}});
  Action(A::playAnim, 1, 0, {{K::E_IN_DODGE, true}}, {{K::E_ALERTED, true}});
  std::vector<A> cheap{A::block, A::orderDodge, A::playAnim};
  EXPECT_EQ(Plan(1 << 14), cheap);
  EXPECT_EQ(Plan(1), cheap);
  EXPECT_EQ(manager->GraphSearch()->LastResult, PlanGraphSearch::E_Result::Found);
}

TEST_F(PlannerSearchTest, ChainTheLiveWorldDoesNotSupportIsRefused) {
  // The search solves the wanted key with the action and then finds its precondition already
  // "met" by that solved value, though the live world says otherwise.
  actor.worldState.SetWSProperty(K::E_IN_BLOCK, true);
  goal.wanted.SetWSProperty(K::E_IN_BLOCK, false);
  Action(A::block, 1, 0, {{K::E_IN_BLOCK, false}}, {{K::E_IN_BLOCK, false}});
  ReferencePlanner reference(actor, GOAPManager::kDefaultNodeBudget);
  ASSERT_EQ(reference.Plan(goal).plan.size(), 1u) << "the bare search accepts the chain";
  GOAPManager m(actor);
  m.Initialize();
  EXPECT_EQ(m.BuildPlan(&goal), nullptr);
  EXPECT_EQ(m.AStar.LastResult, AStarEngine::E_Result::Found);
  EXPECT_EQ(log.Count("plan does not hold from the present world"), 1);
}

TEST_F(PlannerSearchTest, NearlyEqualVectorsSatisfyEachOtherInTheSearch) {
  // Ids are shared only by identical values; tolerance-equal vectors must still match.
  actor.worldState.SetWSProperty(K::E_AT_TARGET_POS, Vec3{1, 0, 0});
  goal.wanted.SetWSProperty(K::E_AT_TARGET_POS, Vec3{1.000001f, 0, 0});
  goal.wanted.SetWSProperty(K::E_IN_BLOCK, true);
  actor.worldState.SetWSProperty(K::E_IN_BLOCK, false);
  Action(A::block, 1, 0, {}, {{K::E_IN_BLOCK, true}});
  EXPECT_EQ(Plan(), (std::vector<A>{A::block}));
}

}  // namespace
}  // namespace sk::test
