/*
 * Searches backwards from the goal: a node pairs what is wanted with what the live world or the
 * chosen steps give, and its score is cost so far plus the number of keys on which the two differ.
 * Run turns the actions into masks, then pops nodes, hands them to EndTest, and expands those that
 * fail. Nodes link to parents by pool index, and MakeChain turns those links into the pointer
 * chain the caller reads. SetCapacity must come before Run, since an empty pool ends at once as
 * OpenListEmpty.
 */
#include "ai/plan_tree_search.h"

#include <bit>
#include <cfloat>

#include "ai/astar_goap_goal.h"
#include "ai/astar_goap_map.h"
#include "ai/binary_heap.h"

namespace sk {
namespace {

// A key mask's ids (0 or 1) as value bits.
uint32_t Values(const PlanState& s, uint32_t keys) {
  uint32_t v = 0;
  for (uint32_t m = keys; m; m &= m - 1) {
    int k = std::countr_zero(m);
    v |= (s.id[static_cast<size_t>(k)] & 1u) << k;
  }
  return v;
}

uint32_t Values(const std::array<uint8_t, kPropKeyCount>& ids, uint32_t keys) {
  uint32_t v = 0;
  for (uint32_t m = keys; m; m &= m - 1) {
    int k = std::countr_zero(m);
    v |= (ids[static_cast<size_t>(k)] & 1u) << k;
  }
  return v;
}

}  // namespace

// With at most two sources a key's ids are 0 and 1, so one bit holds them. Run does not check this
// itself: Values keeps only an id's low bit, so an id of 2 would read as 0.
bool PlanTreeSearch::Fits(const PlanPropTable& props) {
  if (props.IrregularKeys() != 0) return false;
  for (int k = 0; k < kPropKeyCount; ++k)
    if (props.Count(k) > 2) return false;
  return true;
}

void PlanTreeSearch::SetCapacity(int nodes) {
  size_t n = static_cast<size_t>(nodes < 1 ? 1 : nodes);
  m_Nodes.assign(n, Node{});
  m_Used = 0;
  m_Open.clear();
  // A node is pushed at most once, so room for n entries means the heap never grows during a
  // search.
  m_Open.reserve(n);
  m_ChainNodes.assign(n + 1, AStarNode{});
  m_ChainStart = nullptr;
}

void PlanTreeSearch::Push(int32_t node, float f, int32_t rank) {
  HeapPush(m_Open, OpenEntry{f, rank, m_Seq++, node}, Before);
}

int32_t PlanTreeSearch::Pop() {
  if (m_Open.empty()) return -1;
  return HeapPop(m_Open, Before).node;
}

// AStarGOAPGoal::IsPlanValid on masks.
bool PlanTreeSearch::EndTest(int32_t node, AStarGOAPMap& map, AStarGOAPGoal& goal) {
  const Node& n = m_Nodes[static_cast<size_t>(node)];
  if (Differences(n) != 0) return false;
  uint32_t held = n.goalHeld;
  uint32_t value = n.goalValue;
  // The search ran backwards, so walking from this node to the root visits the steps in the order
  // they would be carried out.
  for (int32_t at = node; at >= 0; at = m_Nodes[static_cast<size_t>(at)].parent) {
    int16_t id = m_Nodes[static_cast<size_t>(at)].id;
    if (id == -1) break;
    const Step& s = m_Steps[static_cast<size_t>(id)];
    if ((s.effHeld | s.preHeld) & ~held) return false;
    if (((value ^ s.effValue) & s.effHeld) | ((value ^ s.preValue) & s.preHeld)) return false;
    if (!map.ContextHolds(id)) return false;
    value = (value & ~s.effHeld) | s.effValue;
  }
  PlanState w;
  w.set = held;
  for (int k = 0; k < kPropKeyCount; ++k) w.id[static_cast<size_t>(k)] = static_cast<uint8_t>((value >> k) & 1u);
  return goal.SatisfiedBy(w);
}

void PlanTreeSearch::MakeChain(int32_t node) {
  // The found node and its ancestors, root last, in the engine's linked form.
  size_t used = 0;
  AStarNode* previous = nullptr;
  for (int32_t at = node; at >= 0; at = m_Nodes[static_cast<size_t>(at)].parent) {
    AStarNode& c = m_ChainNodes[used++];
    c.Clear(m_Nodes[static_cast<size_t>(at)].id);
    if (previous) previous->Parent = &c;
    else m_ChainStart = &c;
    previous = &c;
  }
}

AStarEngine::E_Result PlanTreeSearch::Run(AStarGOAPMap& map, AStarGOAPGoal& goal, int budget) {
  using R = AStarEngine::E_Result;
  m_Used = 0;
  m_Open.clear();
  m_Seq = 0;
  m_Expanded = 0;
  m_ChainStart = nullptr;
  if (budget > static_cast<int>(m_Nodes.size())) budget = static_cast<int>(m_Nodes.size());
  if (budget < 1) return R::OpenListEmpty;

  for (int kind = 0; kind < kGOAPActionCount; ++kind) {
    const AStarGOAPMap::PlanAction* a = map.Compiled(static_cast<int16_t>(kind));
    if (!a) continue;
    Step& s = m_Steps[static_cast<size_t>(kind)];
    s.preHeld = a->preMask;
    s.preValue = Values(a->preId, a->preMask);
    s.effHeld = a->effMask;
    s.effValue = Values(a->effId, a->effMask);
    s.cost = a->cost;
    s.precedence = a->precedence;
  }
  const PlanState& live = map.LiveState();
  m_LiveHeld = live.set;
  m_LiveValue = Values(live, live.set);

  // The root: the goal's wanted properties against the live world.
  const PlanState& wanted = goal.WantedIds();
  Node root{};
  root.goalHeld = wanted.set;
  root.goalValue = Values(wanted, wanted.set);
  root.curHeld = root.goalHeld & m_LiveHeld;
  root.curValue = m_LiveValue & root.curHeld;
  root.g = 0;
  root.f = static_cast<float>(Differences(root));
  root.parent = -1;
  root.id = -1;
  m_Nodes[0] = root;
  m_Used = 1;
  Push(0, FLT_MAX, 0);

  for (;;) {
    int32_t at = Pop();
    if (at < 0) return R::OpenListEmpty;
    if (EndTest(at, map, goal)) {
      MakeChain(at);
      return R::Found;
    }
    ++m_Expanded;
    const Node cur = m_Nodes[static_cast<size_t>(at)];
    // Actions touching a key still wrong, key by key, then by ascending precedence (stable).
    int count = 0;
    // A wanted key that the node does not hold at all counts in the score but offers no action
    // here. An action touching two wrong keys is listed twice and makes two nodes, both charged to
    // the budget.
    for (uint32_t keys = cur.curHeld & cur.goalHeld & (cur.curValue ^ cur.goalValue); keys; keys &= keys - 1) {
      int k = std::countr_zero(keys);
      int n = 0;
      const int8_t* list = map.EffectsOf(k, n);
      for (int i = 0; i < n; ++i)
        if (map.ContextHolds(list[i])) m_Neighbours[static_cast<size_t>(count++)] = list[i];
    }
    for (int i = 1; i < count; ++i) {
      int16_t v = m_Neighbours[static_cast<size_t>(i)];
      int32_t p = m_Steps[static_cast<size_t>(v)].precedence;
      int j = i - 1;
      // Only a strictly greater precedence moves, which keeps equal ones in list order. Lower
      // precedences thus get their nodes first when the budget runs short, while Before prefers
      // the higher one on equal scores.
      while (j >= 0 && m_Steps[static_cast<size_t>(m_Neighbours[static_cast<size_t>(j)])].precedence > p) {
        m_Neighbours[static_cast<size_t>(j + 1)] = m_Neighbours[static_cast<size_t>(j)];
        --j;
      }
      m_Neighbours[static_cast<size_t>(j + 1)] = v;
    }
    for (int i = 0; i < count; ++i) {
      if (m_Used >= budget) return R::NodeBudgetSpent;
      int16_t id = m_Neighbours[static_cast<size_t>(i)];
      const Step& s = m_Steps[static_cast<size_t>(id)];
      Node n = cur;
      n.id = id;
      n.parent = at;
      // The step solves what it affects and adds its preconditions; keys newly wanted take the
      // live world's value.
      uint32_t solve = s.effHeld & n.goalHeld;
      // Solving must precede the precondition merge, as it copies the old goal value. Say key 2 is
      // wanted as 1 but is 0, and a step of cost 2 sets it and needs key 5 as 1, which is 0 live:
      // key 2 now agrees and key 5 differs, so from g = 0 the score is 2 + 1 = 3.
      n.curHeld |= solve;
      n.curValue = (n.curValue & ~solve) | (n.goalValue & solve);
      n.goalHeld |= s.preHeld;
      n.goalValue = (n.goalValue & ~s.preHeld) | s.preValue;
      uint32_t merge = n.goalHeld & ~n.curHeld & m_LiveHeld;
      n.curHeld |= merge;
      n.curValue = (n.curValue & ~merge) | (m_LiveValue & merge);
      float g = cur.g + s.cost;
      float f = g + static_cast<float>(Differences(n));
      n.g = g;
      n.f = f;
      m_Nodes[static_cast<size_t>(m_Used)] = n;
      // A node whose score reaches FLT_MAX still takes a pool slot but is never expanded.
      if (f < FLT_MAX) Push(m_Used, f, s.precedence);
      ++m_Used;
    }
  }
}

}  // namespace sk
