#pragma once
// An actor's goal manager: keeps its goals, picks the most relevant one, asks the A* engine for
// the cheapest chain of actions that reaches it and runs that chain as a plan, watching every
// update whether the plan still holds, whether a more relevant or a critical goal appeared and
// whether the goal wants a new plan.
// All search objects (engine, storage, map with its node pool, goal adapter, two plans) are
// made with the manager and reused by every search: planning does not allocate. The tree search
// may create at most NodeBudget nodes; when it spends them, a graph search over merged world
// states (PlanGraphSearch, made the first time it is needed) finds a cheapest plan or proves
// there is none. Where every key of a search holds one of at most two values (all-boolean
// problems) the tree search runs as PlanTreeSearch on one-word states, with the same ends, node
// counts and plans as AStarEngine; AStar reports the tree search's end either way. Only when
// the graph search too runs out of room does the goal get no plan for want of space, and the
// first time per actor kind and goal one log line says so.
// A goal whose plan cannot be built is left out of the choice while the actor's world state stays
// as it was at the failure (for at most kUnplannableRetry seconds), so a goal that can never be
// planned fails once and says so once, instead of being searched and logged every update.
// Main thread only; one search runs to completion inside the call that needs it.
#include <array>
#include <memory>
#include <vector>

#include "ai/astar_engine.h"
#include "ai/astar_goap_goal.h"
#include "ai/astar_goap_map.h"
#include "ai/astar_storage.h"
#include "ai/goap_plan.h"
#include "ai/goap_types.h"
#include "ai/plan_graph_search.h"
#include "ai/plan_tree_search.h"
#include "ai/world_state.h"

namespace sk {

class GOAPActor;
class GOAPGoal;

class GOAPManager {
 public:
  // Over every boolean world, goal and enemy kind the real action sets need at most 36 nodes;
  // 256 leaves seven times that while spending them all stays near 5 us on one-word states.
  static constexpr int kDefaultNodeBudget = 256;
  // Seconds after which a goal that found no plan is tried again even in an unchanged world
  // (context checks read live values the world state does not hold).
  static constexpr float kUnplannableRetry = 1.0f;

  explicit GOAPManager(GOAPActor& owner, int nodeBudget = kDefaultNodeBudget);
  GOAPManager(const GOAPManager&) = delete;
  GOAPManager& operator=(const GOAPManager&) = delete;
  ~GOAPManager();

  // Once the actor's actions are in place.
  void Initialize();
  // Null when a goal of that kind is already in the set or the kind has no class.
  GOAPGoal* AddGoal(E_GOAPGoals type);
  // Adds a goal made elsewhere (same rules as above).
  GOAPGoal* AddGoal(std::unique_ptr<GOAPGoal> goal);
  bool IsGoalInGoalSet(E_GOAPGoals type) const;
  void Reset();

  void UpdateCurrentGoal();
  void ManageGoals();
  bool FindCriticalGoal();
  bool ReplanCurrentGoal();
  void FindNewGoal();
  void FindMostImportantGoal();
  GOAPGoal* GetMostImportantGoal(float minRelevancy);
  GOAPGoal* GetCriticalGoal();
  void CreatePlan(GOAPGoal* goal);
  // The plan of the cheapest chain for goal, or null (with the error lines). A chain that does
  // not hold when replayed from the live world state is refused rather than run.
  GOAPPlan* BuildPlan(GOAPGoal* goal);

  // Resizes the node pool; setup time only (allocates).
  void SetNodeBudget(int nodeBudget);
  int NodeBudget() const { return AStar.NodeBudget; }
  // States the fallback graph search may hold; setup time only.
  void SetGraphCapacity(int states);
  // Off: both searches keep the map's id form even where one-word states fit (tests compare
  // the two forms).
  void SetWordStates(bool on) { m_WordStates = on; }
  // The fallback search, or null while no tree search has spent its budget.
  const PlanGraphSearch* GraphSearch() const { return m_Graph.get(); }
  // Forget which actor kinds and goals already logged a spent budget (tests).
  static void ForgetBudgetWarnings();

  std::vector<std::unique_ptr<GOAPGoal>> m_GoalSet;
  GOAPGoal* CurrentGoal = nullptr;
  GOAPActor* Owner = nullptr;
  AStarEngine AStar;
  AStarStorage Storage;
  AStarGOAPMap Map;
  AStarGOAPGoal Goal;

 private:
  // Reports a change of CurrentGoal to the planner trace when the choosing call returns.
  struct TraceGoalScope {
    explicit TraceGoalScope(GOAPManager& manager) : m(manager) {}
    ~TraceGoalScope();
    GOAPManager& m;
  };
  void TracePlan(GOAPGoal* goal, const GOAPPlan* plan);
  void DropCurrentGoal();
  GOAPPlan* FreePlan();
  void WarnBudgetSpent(GOAPGoal* goal);
  // Forgets the goals that found no plan once the world state moved on or the retry time passed.
  void RefreshUnplannable();
  bool IsUnplannable(const GOAPGoal& goal) const;
  void MarkUnplannable(const GOAPGoal& goal);
  static uint32_t Bit(const GOAPGoal& goal);

  // After the tree search spent its budget: the graph search's plan as a chain of the map's
  // nodes (first step first, as the tree search leaves it), or null.
  AStarNode* PlanByGraph(GOAPGoal* goal);

  std::array<GOAPPlan, 2> m_Plans;
  const GOAPGoal* m_TracedGoal = nullptr;  // last goal reported to the planner trace
  PlanTreeSearch m_Tree;
  std::unique_ptr<PlanGraphSearch> m_Graph;
  bool m_WordStates = true;
  int m_GraphCapacity = PlanGraphSearch::kDefaultCapacity;
  WorldState m_FailedWorld;            // the world state the goals in m_Unplannable failed in
  float m_FailedAt = 0;                // level clock of the first of those failures
  uint32_t m_Unplannable = 0;          // goal kinds left out of the choice, one bit each
  uint32_t m_FailureLogged = 0;        // goal kinds whose failure was said, until they plan again
  bool m_QuietFailure = false;         // the search's own failure lines are already said
};

}  // namespace sk
