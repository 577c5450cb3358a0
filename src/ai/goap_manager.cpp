/*
 * Chooses an actor's goal, plans for it and runs the plan. ManageGoals decides whether the current
 * goal stays; a newly chosen goal goes through CreatePlan, which has BuildPlan search for a chain
 * of actions, check it against the live world and copy it into one of the two plans.
 * UpdateCurrentGoal then runs that plan until it ends or fails. Two bit masks carry failures
 * between calls: m_Unplannable hides goals from the choice, m_FailureLogged keeps repeats out of
 * the log. Initialize has to run before the first search, because it connects the engine to its
 * goal, storage and map.
 */
#include "ai/goap_manager.h"

#include "ai/goap_action.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"
#include "ai/goap_goal_factory.h"
#include "ai/planner_trace.h"
#include "platform/game_time.h"
#include "platform/log.h"

namespace sk {
namespace {

// Which (actor kind, goal) pairs already reported a spent node budget: one bit per goal kind,
// one word per actor kind (E_EnemyType -1..10; anything else shares the last word).
std::array<uint32_t, 16> g_budgetWarned{};

// Kind -1 uses word 0 and kind 10 word 11; a kind of 20 would index 21, past the end, and falls
// back to word 15.
uint32_t& WarnedWord(int actorKind) {
  int i = actorKind + 1;
  if (i < 0 || i >= static_cast<int>(g_budgetWarned.size())) i = static_cast<int>(g_budgetWarned.size()) - 1;
  return g_budgetWarned[static_cast<size_t>(i)];
}

double Clock() { return static_cast<double>(Time::TimeSinceLevelLoad()); }

}  // namespace

GOAPManager::GOAPManager(GOAPActor& owner, int nodeBudget) : Owner(&owner), Map(nodeBudget) {
  m_GoalSet.reserve(kGOAPGoalCount);
  SetNodeBudget(nodeBudget);
}

GOAPManager::~GOAPManager() = default;

void GOAPManager::SetNodeBudget(int nodeBudget) {
  if (nodeBudget < 1) {
    Log("GOAPManager: node budget %d is below 1, using 1", nodeBudget);
    nodeBudget = 1;
  }
  AStar.NodeBudget = nodeBudget;
  // The constructor has already sized the map with the same number, so its pool is rebuilt only
  // when the budget really differs, for instance after being raised to 1.
  if (Map.NodeCapacity() != nodeBudget) Map.SetNodeCapacity(nodeBudget);
  Storage.Reserve(nodeBudget);
  m_Tree.SetCapacity(nodeBudget);
}

void GOAPManager::ForgetBudgetWarnings() { g_budgetWarned.fill(0); }

void GOAPManager::Initialize() {
  Map.Initialise(Owner);
  Map.BuildActionsEffectsTable();
  AStar.Setup(&Goal, &Storage, &Map);
}

GOAPGoal* GOAPManager::AddGoal(E_GOAPGoals type) {
  if (IsGoalInGoalSet(type)) return nullptr;
  return AddGoal(GOAPGoalFactory::Create(type, Owner->GetAgent()));
}

GOAPGoal* GOAPManager::AddGoal(std::unique_ptr<GOAPGoal> goal) {
  if (!goal || IsGoalInGoalSet(goal->GoalType)) return nullptr;
  m_GoalSet.push_back(std::move(goal));
  return m_GoalSet.back().get();
}

bool GOAPManager::IsGoalInGoalSet(E_GOAPGoals type) const {
  for (const auto& g : m_GoalSet)
    if (g->GoalType == type) return true;
  return false;
}

void GOAPManager::DropCurrentGoal() {
  if (!CurrentGoal) return;
  GOAPGoal* g = CurrentGoal;
  // Cleared before Deactivate runs, so the manager already has no current goal during that call.
  CurrentGoal = nullptr;
  g->Deactivate();
}

// m_FailureLogged is kept, so a goal whose failure was already logged stays quiet if it fails
// again after the reset.
void GOAPManager::Reset() {
  DropCurrentGoal();
  for (auto& g : m_GoalSet) g->Reset();
  m_Unplannable = 0;
}

void GOAPManager::UpdateCurrentGoal() {
  if (!CurrentGoal) return;
  if (CurrentGoal->UpdateGoal()) {
    // A failed replan leaves the goal without a plan, so the next test does not return and the
    // goal is dropped below.
    if (CurrentGoal->ReplanRequired()) ReplanCurrentGoal();
    if (CurrentGoal->Plan && !CurrentGoal->Plan->IsDone()) return;
  }
  DropCurrentGoal();
}

// The order sets the priorities: a critical goal may break into a step that is not interruptible,
// while a merely more relevant goal is looked for only after the current plan proved valid and its
// step interruptible.
void GOAPManager::ManageGoals() {
  TraceGoalScope trace(*this);
  if (FindCriticalGoal()) return;
  if (!CurrentGoal) {
    FindNewGoal();
    return;
  }
  if (CurrentGoal->ReplanRequired()) {
    if (!ReplanCurrentGoal()) FindNewGoal();
    return;
  }
  if (!CurrentGoal->IsPlanValid() || CurrentGoal->IsSatisfied()) {
    FindNewGoal();
    return;
  }
  if (CurrentGoal->Plan && !CurrentGoal->Plan->IsPlanStepInterruptible()) return;
  FindMostImportantGoal();
}

bool GOAPManager::FindCriticalGoal() {
  TraceGoalScope trace(*this);
  GOAPGoal* g = GetCriticalGoal();
  if (!g || g == CurrentGoal) return false;
  DropCurrentGoal();
  CreatePlan(g);
  // True even when CreatePlan found no plan; the goal is then marked unplannable, which lets a
  // later call choose another.
  return true;
}

bool GOAPManager::ReplanCurrentGoal() {
  if (!CurrentGoal) return false;
  CurrentGoal->ReplanReset();
  GOAPPlan* p = BuildPlan(CurrentGoal);
  TracePlan(CurrentGoal, p);
  if (!p) return false;
  CurrentGoal->Activate(p);
  return true;
}

void GOAPManager::FindNewGoal() {
  // Dropping first starts the old goal's disable delay, so with the base timing it is not picked
  // again in this same call.
  DropCurrentGoal();
  if (GOAPGoal* g = GetMostImportantGoal(0)) CreatePlan(g);
}

void GOAPManager::FindMostImportantGoal() {
  GOAPGoal* g = GetMostImportantGoal(CurrentGoal ? CurrentGoal->GoalRelevancy : 0.0f);
  if (!g || g == CurrentGoal) return;
  DropCurrentGoal();
  CreatePlan(g);
}

// Comparisons are strict: against a running goal at 0.5 another at 0.5 does not win, and among
// equal scores the earlier goal in the set stays. A goal whose maximum is 0.5 is not even scored
// once the threshold is 0.6.
GOAPGoal* GOAPManager::GetMostImportantGoal(float minRelevancy) {
  RefreshUnplannable();
  GOAPGoal* best = nullptr;
  float threshold = minRelevancy;
  for (auto& owned : m_GoalSet) {
    GOAPGoal* g = owned.get();
    if (g->IsDisabled() || IsUnplannable(*g)) continue;
    if (!(threshold < g->GetMaxRelevancy())) continue;
    if (!g->Active) g->CalculateGoalRelevancy();
    if (threshold < g->GoalRelevancy) {
      best = g;
      threshold = g->GoalRelevancy;
    }
  }
  return best;
}

GOAPGoal* GOAPManager::GetCriticalGoal() {
  RefreshUnplannable();
  GOAPGoal* best = nullptr;
  float threshold = 0;
  for (auto& owned : m_GoalSet) {
    GOAPGoal* g = owned.get();
    if (g->IsDisabled() || !g->Critical || IsUnplannable(*g)) continue;
    if (!g->Active) g->CalculateGoalRelevancy();
    if (threshold < g->GoalRelevancy) {
      best = g;
      threshold = g->GoalRelevancy;
    }
  }
  return best;
}

void GOAPManager::CreatePlan(GOAPGoal* goal) {
  if (!goal) return;
  // Set only around this search, so that a repeated failure is silent here while a failed
  // ReplanCurrentGoal still logs.
  m_QuietFailure = (m_FailureLogged & Bit(*goal)) != 0;
  GOAPPlan* p = BuildPlan(goal);
  m_QuietFailure = false;
  TracePlan(goal, p);
  if (p) {
    // Success clears the bit, so the next failure of this goal is logged again.
    m_FailureLogged &= ~Bit(*goal);
    CurrentGoal = goal;
    goal->Activate(p);
    return;
  }
  MarkUnplannable(*goal);
  if (m_FailureLogged & Bit(*goal)) return;
  m_FailureLogged |= Bit(*goal);
  char text[256];
  goal->WriteText(text, sizeof text);
  Log("%g %s - BUILD PLAN FAILED !!!", Clock(), text);
}

uint32_t GOAPManager::Bit(const GOAPGoal& goal) { return 1u << (static_cast<int>(goal.GoalType) & 31); }

bool GOAPManager::IsUnplannable(const GOAPGoal& goal) const { return (m_Unplannable & Bit(goal)) != 0; }

void GOAPManager::MarkUnplannable(const GOAPGoal& goal) {
  // Only the first failure takes the snapshot and the time; later ones join it. Failures at 10.0 s
  // and 10.6 s are both forgotten at 11.0 s.
  if (m_Unplannable == 0) {
    m_FailedWorld.CopyWorldState(Owner->GetWorldState());
    m_FailedAt = Time::TimeSinceLevelLoad();
  }
  m_Unplannable |= Bit(goal);
}

void GOAPManager::RefreshUnplannable() {
  if (m_Unplannable == 0) return;
  const float now = Time::TimeSinceLevelLoad();
  // A clock earlier than the failure means level time started over, so the stored time no longer
  // measures anything.
  if (now < m_FailedAt || now - m_FailedAt >= kUnplannableRetry ||
      Owner->GetWorldState().GetNumWorldStateDifferences(m_FailedWorld) != 0)
    m_Unplannable = 0;
}

// A plan is free when no goal in the set points at it, so a goal must let go of its plan before
// that plan can be refilled.
GOAPPlan* GOAPManager::FreePlan() {
  for (GOAPPlan& p : m_Plans) {
    bool held = false;
    for (auto& g : m_GoalSet) held = held || g->Plan == &p;
    if (!held) return &p;
  }
  Log("GOAPManager: both plans are held by goals; reusing the first");
  return &m_Plans[0];
}

GOAPManager::TraceGoalScope::~TraceGoalScope() {
  PlannerTrace* sink = PlannerTrace::Sink();
  // Scopes nest when ManageGoals calls FindCriticalGoal: the inner one records the goal it
  // reports, so the outer one finds no change and stays silent.
  if (!sink || m.CurrentGoal == m.m_TracedGoal) return;
  m.m_TracedGoal = m.CurrentGoal;
  sink->GoalChanged(*m.Owner, m.CurrentGoal);
}

void GOAPManager::TracePlan(GOAPGoal* goal, const GOAPPlan* plan) {
  PlannerTrace* sink = PlannerTrace::Sink();
  if (!sink) return;
  float cost = 0;
  for (int i = 0; plan && i < plan->NumberOfSteps(); ++i) cost += plan->Step(i)->Cost;
  sink->PlanBuilt(*Owner, *goal, plan, cost);
}

void GOAPManager::WarnBudgetSpent(GOAPGoal* goal) {
  uint32_t bit = 1u << (static_cast<int>(goal->GoalType) & 31);
  uint32_t& word = WarnedWord(Owner->GetActorKind());
  if (word & bit) return;
  word |= bit;
  Log("GOAPManager: %s gave up planning %s after %d nodes and %d states (node budget spent); no plan",
      Owner->GetActorKindName(), GOAPGoalName(goal->GoalType), AStar.NodeBudget, m_GraphCapacity);
}

void GOAPManager::SetGraphCapacity(int states) {
  m_GraphCapacity = states < 1 ? 1 : states;
  // Discarded so that the next fallback search is made with the new capacity.
  m_Graph.reset();
}

AStarNode* GOAPManager::PlanByGraph(GOAPGoal* goal) {
  if (!m_Graph) m_Graph = std::make_unique<PlanGraphSearch>(m_GraphCapacity);
  PlanGraphSearch::E_Result end = m_Graph->Run(Map, Goal, m_WordStates);
  if (end == PlanGraphSearch::E_Result::CapacitySpent) WarnBudgetSpent(goal);
  return m_Graph->Chain();
}

GOAPPlan* GOAPManager::BuildPlan(GOAPGoal* goal) {
  if (!goal) return nullptr;
  Map.Initialise(Owner);
  Goal.Initialise(Owner, &Map, goal);
  Goal.Prepare();
  if (m_WordStates && PlanTreeSearch::Fits(Map.Props())) {
    // The tree search's outcome is copied into AStar, so the code below and readers of its
    // counters need not know which search ran.
    AStar.LastResult = m_Tree.Run(Map, Goal, AStar.NodeBudget);
    AStar.NodesCreated = m_Tree.NodesCreated();
    AStar.NodesExpanded = m_Tree.NodesExpanded();
    AStar.CurrentNode = m_Tree.Chain();
  } else {
    Storage.ResetStorage(Map);
    AStar.End = -1;
    AStar.RunAStar(Owner->GetAgent());
  }
  AStarNode* node = AStar.CurrentNode;
  if (AStar.LastResult == AStarEngine::E_Result::NodeBudgetSpent) node = PlanByGraph(goal);

  char text[256];
  // A node without a parent is the search's start, which stands for no action, so there is nothing
  // to run.
  if (!node || !node->Parent) {
    if (m_QuietFailure) return nullptr;
    goal->WriteText(text, sizeof text);
    Log("%g %s - FAILED , no node ", Clock(), text);
    return nullptr;
  }
  if (!Goal.HoldsFromLiveState(node)) {
    // The search's end test accepted a chain that the live world does not support; running it
    // would start a step whose preconditions do not hold. No plan instead.
    if (m_QuietFailure) return nullptr;
    goal->WriteText(text, sizeof text);
    Log("%g %s - FAILED , plan does not hold from the present world ", Clock(), text);
    return nullptr;
  }
  GOAPPlan* plan = FreePlan();
  plan->Clear();
  // The search runs backwards from the goal, so the chain begins with the first step to run. For
  // A, then B, then the start node, the plan receives A and B, and the start node ends the loop.
  for (; node && node->Parent; node = node->Parent) {
    GOAPAction* a = Map.GetAction(node->NodeID);
    if (!a) {
      goal->WriteText(text, sizeof text);
      Log("%g %s: canot find action (%d)", Clock(), text, static_cast<int>(node->NodeID));
      plan->Clear();
      return nullptr;
    }
    plan->PushBack(a);
  }
  if (plan->IsDone()) {
    goal->WriteText(text, sizeof text);
    Log("%g %s: plan is already  done !!! (%d,%d)", Clock(), text, plan->CurrentStep,
        plan->NumberOfSteps());
    return nullptr;
  }
  return plan;
}

}  // namespace sk
