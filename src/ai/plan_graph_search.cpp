#include "ai/plan_graph_search.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

#include "ai/astar_goap_goal.h"
#include "ai/astar_goap_map.h"

namespace sk {

PlanGraphSearch::PlanGraphSearch(int capacity) : m_Capacity(std::max(1, capacity)) {
  for (int k = 0; k < kPropKeyCount; ++k)
    for (int id = 0; id < PlanPropTable::kMaxPerKey; ++id)
      m_Terms[static_cast<size_t>(k * PlanPropTable::kMaxPerKey + id)] = Mix(k, static_cast<uint8_t>(id));
  size_t cap = static_cast<size_t>(m_Capacity);
  m_Nodes.reserve(cap);
  m_Heap.reserve(cap);
  m_Table.assign(std::bit_ceil(2 * cap), -1);
}

AStarNode* PlanGraphSearch::Chain() {
  if (LastResult != E_Result::Found) return nullptr;
  AStarNode* chain = &m_Chain[0];
  chain->Clear(-1);
  for (int i = m_StepCount - 1; i >= 0; --i) {
    AStarNode* step = &m_Chain[static_cast<size_t>(m_StepCount - i)];
    step->Clear(m_Steps[static_cast<size_t>(i)]);
    step->Parent = chain;
    chain = step;
  }
  return chain;
}

// Zobrist hashing: a state's hash is the XOR of one number per (key, id) it holds, so a step
// updates it from its effects alone.
uint64_t PlanGraphSearch::Term(int key, uint8_t id) const {
  if (id < PlanPropTable::kMaxPerKey) return m_Terms[static_cast<size_t>(key * PlanPropTable::kMaxPerKey + id)];
  return Mix(key, id);
}

uint64_t PlanGraphSearch::Mix(int key, uint8_t id) {
  uint64_t z = (static_cast<uint64_t>(key) << 8 | id) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t PlanGraphSearch::Hash(const PlanState& s) const {
  uint64_t h = 0;
  for (uint32_t m = s.set; m; m &= m - 1) {
    int k = std::countr_zero(m);
    h ^= Term(k, s.id[static_cast<size_t>(k)]);
  }
  return h;
}

// Exact ids: values that compare equal under another id (vectors within tolerance) stay two
// states, which costs a little merging and never a wrong answer. Keys a state does not hold have
// id 0 in every state of a search (the root is made so and steps only add keys), so the whole
// arrays compare.
bool PlanGraphSearch::Same(const PlanState& a, const PlanState& b) {
  if (a.set != b.set) return false;
  uint64_t diff = 0;
  for (int w = 0; w < kIdWords; ++w) diff |= Word(a.id, w) ^ Word(b.id, w);
  return diff == 0;
}

uint64_t PlanGraphSearch::Word(const std::array<uint8_t, kPropKeyCount>& ids, int w) {
  constexpr size_t kTail = kPropKeyCount % 8;
  uint64_t v = 0;
  size_t at = static_cast<size_t>(8 * w);
  if (at + 8 <= ids.size()) std::memcpy(&v, ids.data() + at, 8);
  else if constexpr (kTail != 0) std::memcpy(&v, ids.data() + at, kTail);
  return v;
}

int32_t PlanGraphSearch::FindOrAdd(const PlanState& s, uint64_t hash, bool& added) {
  added = false;
  size_t mask = m_Table.size() - 1;
  for (size_t i = static_cast<size_t>(hash ^ (hash >> 32)) & mask;; i = (i + 1) & mask) {
    int32_t n = m_Table[i];
    if (n < 0) {
      if (static_cast<int>(m_Nodes.size()) >= m_Capacity) return -1;
      n = static_cast<int32_t>(m_Nodes.size());
      Node& node = m_Nodes.emplace_back();
      node.state = s;
      node.hash = hash;
      node.seq = static_cast<uint32_t>(n);
      m_Table[i] = n;
      added = true;
      return n;
    }
    const Node& node = m_Nodes[static_cast<size_t>(n)];
    if (node.hash == hash && Same(node.state, s)) return n;
  }
}

bool PlanGraphSearch::Before(int32_t a, int32_t b) const {
  const Node& x = m_Nodes[static_cast<size_t>(a)];
  const Node& y = m_Nodes[static_cast<size_t>(b)];
  if (x.f != y.f) return x.f < y.f;
  return x.seq < y.seq;
}

void PlanGraphSearch::HeapUp(int32_t n) {
  size_t i = static_cast<size_t>(m_Nodes[static_cast<size_t>(n)].heapIndex);
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    int32_t p = m_Heap[parent];
    if (!Before(n, p)) break;
    m_Heap[i] = p;
    m_Nodes[static_cast<size_t>(p)].heapIndex = static_cast<int32_t>(i);
    i = parent;
  }
  m_Heap[i] = n;
  m_Nodes[static_cast<size_t>(n)].heapIndex = static_cast<int32_t>(i);
}

void PlanGraphSearch::HeapPush(int32_t n) {
  m_Nodes[static_cast<size_t>(n)].heapIndex = static_cast<int32_t>(m_Heap.size());
  m_Heap.push_back(n);
  HeapUp(n);
}

int32_t PlanGraphSearch::HeapPop() {
  int32_t top = m_Heap.front();
  int32_t last = m_Heap.back();
  m_Heap.pop_back();
  size_t size = m_Heap.size();
  if (size > 0) {
    size_t i = 0;
    for (;;) {
      size_t child = 2 * i + 1;
      if (child >= size) break;
      if (child + 1 < size && Before(m_Heap[child + 1], m_Heap[child])) ++child;
      if (!Before(m_Heap[child], last)) break;
      m_Heap[i] = m_Heap[child];
      m_Nodes[static_cast<size_t>(m_Heap[i])].heapIndex = static_cast<int32_t>(i);
      i = child;
    }
    m_Heap[i] = last;
    m_Nodes[static_cast<size_t>(last)].heapIndex = static_cast<int32_t>(i);
  }
  m_Nodes[static_cast<size_t>(top)].heapIndex = -1;
  return top;
}

PlanGraphSearch::E_Result PlanGraphSearch::Run(AStarGOAPMap& map, AStarGOAPGoal& goal) {
  m_Nodes.clear();
  m_Heap.clear();
  std::fill(m_Table.begin(), m_Table.end(), -1);
  m_StepCount = 0;

  // Owned actions whose context holds, by ascending precedence (equal ones by kind), the
  // cheapest of them and the most keys one of them sets.
  m_OrderCount = 0;
  float cheapest = FLT_MAX;
  int widest = 1;
  for (int kind = 0; kind < kGOAPActionCount; ++kind) {
    const AStarGOAPMap::PlanAction* a = map.Compiled(static_cast<int16_t>(kind));
    if (!a || !map.ContextHolds(static_cast<int16_t>(kind))) continue;
    int i = m_OrderCount++;
    while (i > 0 && map.Compiled(m_Order[static_cast<size_t>(i - 1)])->precedence > a->precedence) {
      m_Order[static_cast<size_t>(i)] = m_Order[static_cast<size_t>(i - 1)];
      --i;
    }
    m_Order[static_cast<size_t>(i)] = static_cast<int16_t>(kind);
    cheapest = std::min(cheapest, std::max(0.0f, a->cost));
    widest = std::max(widest, std::popcount(a->effMask));
  }
  if (cheapest == FLT_MAX) cheapest = 0;
  // Each action's preconditions as words of ids and byte masks, for keys compared by id alone.
  uint32_t irregular = map.Props().IrregularKeys();
  for (int o = 0; o < m_OrderCount; ++o) {
    const AStarGOAPMap::PlanAction& a = *map.Compiled(m_Order[static_cast<size_t>(o)]);
    PreWords& p = m_Pre[static_cast<size_t>(o)];
    p.byIds = (a.preMask & irregular) == 0;
    std::array<uint8_t, kPropKeyCount> bytes{};
    for (int k = 0; k < kPropKeyCount; ++k) bytes[static_cast<size_t>(k)] = ((a.preMask >> k) & 1u) ? 0xff : 0;
    for (int w = 0; w < kIdWords; ++w) {
      p.mask[static_cast<size_t>(w)] = Word(bytes, w);
      p.ids[static_cast<size_t>(w)] = Word(a.preId, w) & p.mask[static_cast<size_t>(w)];
    }
  }

  // A state missing k wanted properties needs at least ceil(k / widest) more steps: never an
  // overestimate, and consistent, so a closed state was reached at its lowest cost.
  const PlanState& wanted = goal.WantedIds();
  auto score = [&](Node& node) {
    int missing = std::popcount(wanted.set & ~node.state.set) + std::popcount(map.UnequalKeys(wanted, node.state));
    node.meetsGoal = missing == 0 && goal.SatisfiedBy(node.state);
    int steps = node.meetsGoal ? 0 : std::max(1, (missing + widest - 1) / widest);
    return static_cast<float>(steps) * cheapest;
  };

  const PlanPropTable& props = map.Props();
  bool added = false;
  PlanState live = map.LiveState();
  for (int k = 0; k < kPropKeyCount; ++k)
    if (!((live.set >> k) & 1u)) live.id[static_cast<size_t>(k)] = 0;
  int32_t root = FindOrAdd(live, Hash(live), added);
  Node& r = m_Nodes[static_cast<size_t>(root)];
  r.f = score(r);
  r.h = r.f;
  HeapPush(root);

  while (!m_Heap.empty()) {
    int32_t at = HeapPop();
    if (m_Nodes[static_cast<size_t>(at)].meetsGoal) {
      // Walk back to the root, then write the steps first step first.
      int count = 0;
      for (int32_t n = at; m_Nodes[static_cast<size_t>(n)].parent >= 0; n = m_Nodes[static_cast<size_t>(n)].parent)
        ++count;
      if (count > kMaxSteps) return LastResult = E_Result::CapacitySpent;
      int i = count;
      for (int32_t n = at; m_Nodes[static_cast<size_t>(n)].parent >= 0; n = m_Nodes[static_cast<size_t>(n)].parent)
        m_Steps[static_cast<size_t>(--i)] = m_Nodes[static_cast<size_t>(n)].action;
      m_StepCount = count;
      return LastResult = E_Result::Found;
    }
    for (int o = 0; o < m_OrderCount; ++o) {
      int16_t kind = m_Order[static_cast<size_t>(o)];
      const AStarGOAPMap::PlanAction& a = *map.Compiled(kind);
      const PlanState& from = m_Nodes[static_cast<size_t>(at)].state;
      if (a.preMask & ~from.set) continue;
      const PreWords& pre = m_Pre[static_cast<size_t>(o)];
      bool holds = true;
      if (pre.byIds) {
        uint64_t diff = 0;
        for (int w = 0; w < kIdWords; ++w)
          diff |= (Word(from.id, w) & pre.mask[static_cast<size_t>(w)]) ^ pre.ids[static_cast<size_t>(w)];
        holds = diff == 0;
      } else {
        for (uint32_t m = a.preMask; m && holds; m &= m - 1) {
          int k = std::countr_zero(m);
          holds = props.Equal(k, a.preId[static_cast<size_t>(k)], from.id[static_cast<size_t>(k)]);
        }
      }
      if (!holds) continue;
      PlanState next = from;
      uint64_t hash = m_Nodes[static_cast<size_t>(at)].hash;
      for (uint32_t m = a.effMask; m; m &= m - 1) {
        int k = std::countr_zero(m);
        size_t ki = static_cast<size_t>(k);
        if ((next.set >> k) & 1u) hash ^= Term(k, next.id[ki]);
        hash ^= Term(k, a.effId[ki]);
        next.id[ki] = a.effId[ki];
      }
      next.set |= a.effMask;
      float g = m_Nodes[static_cast<size_t>(at)].g + a.cost;
      int32_t n = FindOrAdd(next, hash, added);
      if (n < 0) return LastResult = E_Result::CapacitySpent;
      Node& node = m_Nodes[static_cast<size_t>(n)];
      if (added) {
        node.h = score(node);
      } else if (node.heapIndex < 0 || g >= node.g) {
        continue;  // closed, or reached no cheaper this way
      }
      node.g = g;
      node.f = g + node.h;
      node.parent = at;
      node.action = kind;
      if (added) HeapPush(n);
      else HeapUp(n);
    }
  }
  return LastResult = E_Result::OpenListEmpty;
}

}  // namespace sk
