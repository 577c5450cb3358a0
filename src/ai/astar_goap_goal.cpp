/*
 * Scores and checks the nodes of a search that runs backwards from the wanted properties to the
 * live world. Each node carries a current and a goal state: GetActualCost copies both from the
 * parent, then GetHeuristicDistance applies the node's action and counts what still differs. A
 * node without differences is accepted only after IsPlanValid has walked its chain to the root.
 * Initialise must run before each search, or Prepare keeps the previous search's ids.
 */
#include "ai/astar_goap_goal.h"

#include <bit>
#include <cfloat>

#include "ai/astar_goap_map.h"
#include "ai/goap_actor.h"
#include "ai/goap_goal.h"

namespace sk {

void AStarGOAPGoal::Initialise(GOAPActor* owner, AStarGOAPMap* map, GOAPGoal* goal) {
  Owner = owner;
  Map = map;
  Goal = goal;
  m_Prepared = false;
}

void AStarGOAPGoal::Prepare() {
  if (m_Prepared || !Map) return;
  m_Prepared = true;
  m_Wanted.Reset();
  if (Goal) Goal->SetWSSatisfactionForPlanning(m_Wanted);
  Map->PrepareSearch(m_Wanted, m_WantedIds);
}

// A wanted key that the live world lacks too stays unset and goes on counting as a difference.
// With goal keys 0110, current 0010 and live 0111, only 0100 is copied.
void AStarGOAPGoal::MergeStates(PlanState& current, const PlanState& goal) const {
  const PlanState& live = Map->LiveState();
  uint32_t keys = goal.set & ~current.set & live.set;
  current.set |= keys;
  while (keys) {
    // The lowest set bit is the key number, and the next line clears it; the other mask loops walk
    // the same way.
    int k = std::countr_zero(keys);
    keys &= keys - 1;
    current.id[static_cast<size_t>(k)] = live.id[static_cast<size_t>(k)];
  }
}

float AStarGOAPGoal::GetHeuristicDistance(Agent* /*agent*/, AStarNode* node, bool firstRun) {
  auto* n = static_cast<AStarGOAPNode*>(node);
  if (!n || !Map) return 0;
  if (firstRun) {
    Prepare();
    n->GoalState = m_WantedIds;
  } else if (const AStarGOAPMap::PlanAction* a = Map->Compiled(n->NodeID)) {
    PlanState& cur = n->CurrentState;
    PlanState& goal = n->GoalState;
    // Solving comes before adding preconditions. If an action affects a key and also requires it,
    // current takes the old goal value and goal then takes the required one, so the key stays open
    // when the two differ. Current gets the goal's value, not the effect's own; IsPlanValid
    // compares the effect later.
    uint32_t solve = a->effMask & goal.set;
    cur.set |= solve;
    while (solve) {
      int k = std::countr_zero(solve);
      solve &= solve - 1;
      cur.id[static_cast<size_t>(k)] = goal.id[static_cast<size_t>(k)];
    }
    uint32_t pre = a->preMask;
    goal.set |= pre;
    while (pre) {
      int k = std::countr_zero(pre);
      pre &= pre - 1;
      goal.id[static_cast<size_t>(k)] = a->preId[static_cast<size_t>(k)];
    }
  }
  MergeStates(n->CurrentState, n->GoalState);
  return static_cast<float>(Map->Differences(n->GoalState, n->CurrentState));
}

float AStarGOAPGoal::GetActualCost(AStarNode* from, AStarNode* to) {
  auto* f = static_cast<AStarGOAPNode*>(from);
  auto* t = static_cast<AStarGOAPNode*>(to);
  t->CurrentState = f->CurrentState;
  t->GoalState = f->GoalState;
  const AStarGOAPMap::PlanAction* a = Map ? Map->Compiled(t->NodeID) : nullptr;
  return a ? a->cost : FLT_MAX;
}

bool AStarGOAPGoal::IsAStarFinished(AStarNode* node) {
  if (!node) return true;
  return IsPlanValid(node);
}

// Because the search runs backwards, the final node is the first action to carry out and Parent
// leads to the next. The root has NodeID -1 and no action, so a goal the world already meets
// passes with an empty chain.
bool AStarGOAPGoal::IsPlanValid(AStarNode* node) {
  auto* n = static_cast<AStarGOAPNode*>(node);
  if (Map->Differences(n->GoalState, n->CurrentState) != 0) return false;
  const PlanPropTable& props = Map->Props();
  PlanState w = n->GoalState;
  for (AStarNode* step = node; step && step->NodeID != -1; step = step->Parent) {
    const AStarGOAPMap::PlanAction* a = Map->Compiled(step->NodeID);
    if (!a) return false;
    // Ids are meaningful only for set keys, so the masks are checked before any id is compared.
    if ((a->effMask & ~w.set) || (a->preMask & ~w.set)) return false;
    for (uint32_t m = a->effMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      if (!props.Equal(k, a->effId[static_cast<size_t>(k)], w.id[static_cast<size_t>(k)])) return false;
    }
    for (uint32_t m = a->preMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      if (!props.Equal(k, a->preId[static_cast<size_t>(k)], w.id[static_cast<size_t>(k)])) return false;
    }
    if (!Map->ContextHolds(step->NodeID)) return false;
    for (uint32_t m = a->effMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      w.id[static_cast<size_t>(k)] = a->effId[static_cast<size_t>(k)];
    }
  }
  if (!Goal) return false;
  return SatisfiedBy(w);
}

bool AStarGOAPGoal::HoldsFromLiveState(AStarNode* finalNode) {
  if (!Map || !Goal) return false;
  const PlanPropTable& props = Map->Props();
  PlanState w = Map->LiveState();
  for (AStarNode* step = finalNode; step && step->NodeID != -1; step = step->Parent) {
    const AStarGOAPMap::PlanAction* a = Map->Compiled(step->NodeID);
    if (!a || (a->preMask & ~w.set)) return false;
    for (uint32_t m = a->preMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      if (!props.Equal(k, a->preId[static_cast<size_t>(k)], w.id[static_cast<size_t>(k)])) return false;
    }
    // Effects may bring in keys the live world did not have, so the set grows along with the ids,
    // and later steps can rely on them.
    w.set |= a->effMask;
    for (uint32_t m = a->effMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      w.id[static_cast<size_t>(k)] = a->effId[static_cast<size_t>(k)];
    }
  }
  return SatisfiedBy(w);
}

// The goal's test takes a WorldState, so the ids are turned back into properties in a scratch
// member that each call overwrites.
bool AStarGOAPGoal::SatisfiedBy(const PlanState& w) {
  if (!Map || !Goal) return false;
  const PlanPropTable& props = Map->Props();
  m_Scratch.Reset();
  for (uint32_t m = w.set; m; m &= m - 1) {
    int k = std::countr_zero(m);
    m_Scratch.SetWSProperty(props.Get(k, w.id[static_cast<size_t>(k)]));
  }
  return Goal->IsWSSatisfiedForPlanning(m_Scratch);
}

}  // namespace sk
