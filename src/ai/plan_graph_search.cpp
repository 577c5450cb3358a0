#include "ai/plan_graph_search.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

#include "ai/astar_goap_goal.h"
#include "ai/astar_goap_map.h"
#include "ai/binary_heap.h"

namespace sk {

static_assert(kGOAPActionCount <= 32, "the searches keep one bit per action");

// States in the map's id form: a key mask and one id per key; keys compared by id where the
// property table allows it, else by the properties' own equality.
class PlanGraphSearch::IdSpace {
 public:
  using State = PlanState;

  IdSpace(PlanGraphSearch& search, const AStarGOAPMap& map, const PlanState& wanted)
      : m_Search(search), m_Map(map), m_Props(map.Props()), m_Wanted(wanted) {}

  std::vector<State>& Store() { return m_Search.m_IdStates; }
  // Keys a state does not hold have id 0 in every state of a search (the root is made so and
  // steps only add keys), so whole states compare and hash.
  State Root() const {
    PlanState live = m_Map.LiveState();
    for (int k = 0; k < kPropKeyCount; ++k)
      if (!((live.set >> k) & 1u)) live.id[static_cast<size_t>(k)] = 0;
    return live;
  }
  uint64_t HashOf(const State& s) const { return m_Search.Hash(s); }
  static bool Same(const State& a, const State& b) { return PlanGraphSearch::Same(a, b); }

  bool Applicable(int o, const State& from) const {
    const AStarGOAPMap::PlanAction& a = *m_Map.Compiled(m_Search.m_Order[static_cast<size_t>(o)]);
    if (a.preMask & ~from.set) return false;
    const PreWords& pre = m_Search.m_Pre[static_cast<size_t>(o)];
    if (pre.byIds) {
      uint64_t diff = 0;
      for (int w = 0; w < kIdWords; ++w)
        diff |= (Word(from.id, w) & pre.mask[static_cast<size_t>(w)]) ^ pre.ids[static_cast<size_t>(w)];
      return diff == 0;
    }
    for (uint32_t m = a.preMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      if (!m_Props.Equal(k, a.preId[static_cast<size_t>(k)], from.id[static_cast<size_t>(k)])) return false;
    }
    return true;
  }

  uint32_t Applicable(const State& from) const {
    uint32_t ok = 0;
    for (int o = 0; o < m_Search.m_OrderCount; ++o)
      if (Applicable(o, from)) ok |= 1u << o;
    return ok;
  }

  // Zobrist hashing: a state's hash is the XOR of one number per (key, id) it holds, so a step
  // updates it from its effects alone.
  State Apply(int o, const State& from, uint64_t& hash) const {
    const AStarGOAPMap::PlanAction& a = *m_Map.Compiled(m_Search.m_Order[static_cast<size_t>(o)]);
    State next = from;
    for (uint32_t m = a.effMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      size_t ki = static_cast<size_t>(k);
      if ((next.set >> k) & 1u) hash ^= m_Search.Term(k, next.id[ki]);
      hash ^= m_Search.Term(k, a.effId[ki]);
      next.id[ki] = a.effId[ki];
    }
    next.set |= a.effMask;
    return next;
  }

  float Cost(int o) const { return m_Map.Compiled(m_Search.m_Order[static_cast<size_t>(o)])->cost; }
  // Keys of the wanted state, and of the marks (see PrepareEstimate), that s does not hold so.
  uint32_t Unmet(const State& s) const { return Missing(m_Wanted, s); }
  uint32_t UnmetMarks(const State& s) const { return Missing(m_Search.m_Marks, s); }
  uint32_t Missing(const PlanState& target, const State& s) const {
    return (target.set & ~s.set) | m_Map.UnequalKeys(target, s);
  }
  const PlanState& AsPlanState(const State& s) const { return s; }

 private:
  PlanGraphSearch& m_Search;
  const AStarGOAPMap& m_Map;
  const PlanPropTable& m_Props;
  const PlanState& m_Wanted;
};

// One-word states: the low half the keys held, the high half their values (ids 0 and 1; zero
// where not held).
class PlanGraphSearch::BitSpace {
 public:
  using State = uint64_t;

  BitSpace(PlanGraphSearch& search, const AStarGOAPMap& map, const PlanState& wanted)
      : m_Search(search),
        m_Map(map),
        m_WantedHeld(wanted.set),
        m_WantedValue(Values(wanted)),
        m_MarkHeld(search.m_Marks.set),
        m_MarkValue(Values(search.m_Marks)) {
    for (int o = 0; o < search.m_OrderCount; ++o) {
      const AStarGOAPMap::PlanAction& a = *map.Compiled(search.m_Order[static_cast<size_t>(o)]);
      BitAction& b = search.m_Bit[static_cast<size_t>(o)];
      b.preHeld = a.preMask;
      b.effHeld = a.effMask;
      b.preValue = b.effValue = 0;
      for (int k = 0; k < kPropKeyCount; ++k) {
        if ((a.preMask >> k) & 1u) b.preValue |= (a.preId[static_cast<size_t>(k)] & 1u) << k;
        if ((a.effMask >> k) & 1u) b.effValue |= (a.effId[static_cast<size_t>(k)] & 1u) << k;
      }
      b.cost = a.cost;
    }
  }

  // Whether the search's keys fit: no key needs the properties' own equality and none has more
  // than two sources.
  static bool Fits(const PlanPropTable& props) {
    if (props.IrregularKeys() != 0) return false;
    for (int k = 0; k < kPropKeyCount; ++k)
      if (props.Count(k) > 2) return false;
    return true;
  }

  std::vector<State>& Store() { return m_Search.m_BitStates; }
  State Root() const { return Pack(m_Map.LiveState()); }
  uint64_t HashOf(State s) const { return MixWord(s); }
  static bool Same(State a, State b) { return a == b; }

  // One bit per action in precedence order, set where its preconditions hold.
  uint32_t Applicable(State from) const {
    uint32_t held = static_cast<uint32_t>(from);
    uint32_t value = static_cast<uint32_t>(from >> 32);
    uint32_t ok = 0;
    for (int o = 0; o < m_Search.m_OrderCount; ++o) {
      const BitAction& b = m_Search.m_Bit[static_cast<size_t>(o)];
      ok |= static_cast<uint32_t>(((b.preHeld & ~held) | ((value ^ b.preValue) & b.preHeld)) == 0) << o;
    }
    return ok;
  }
  State Apply(int o, State from, uint64_t& hash) const {
    const BitAction& b = m_Search.m_Bit[static_cast<size_t>(o)];
    uint32_t held = static_cast<uint32_t>(from) | b.effHeld;
    uint32_t value = (static_cast<uint32_t>(from >> 32) & ~b.effHeld) | b.effValue;
    State next = static_cast<uint64_t>(value) << 32 | held;
    hash = MixWord(next);
    return next;
  }
  float Cost(int o) const { return m_Search.m_Bit[static_cast<size_t>(o)].cost; }
  uint32_t Unmet(State s) const { return Missing(m_WantedHeld, m_WantedValue, s); }
  uint32_t UnmetMarks(State s) const { return Missing(m_MarkHeld, m_MarkValue, s); }
  static uint32_t Missing(uint32_t targetHeld, uint32_t targetValue, State s) {
    uint32_t held = static_cast<uint32_t>(s);
    uint32_t value = static_cast<uint32_t>(s >> 32);
    return targetHeld & ~(held & ~(value ^ targetValue));
  }
  PlanState AsPlanState(State s) const {
    PlanState p;
    p.set = static_cast<uint32_t>(s);
    for (int k = 0; k < kPropKeyCount; ++k) p.id[static_cast<size_t>(k)] = static_cast<uint8_t>((s >> (32 + k)) & 1u);
    return p;
  }

 private:
  static uint32_t Values(const PlanState& p) {
    uint32_t v = 0;
    for (uint32_t m = p.set; m; m &= m - 1) {
      int k = std::countr_zero(m);
      v |= (p.id[static_cast<size_t>(k)] & 1u) << k;
    }
    return v;
  }
  static State Pack(const PlanState& p) { return static_cast<uint64_t>(Values(p)) << 32 | p.set; }

  PlanGraphSearch& m_Search;
  const AStarGOAPMap& m_Map;
  uint32_t m_WantedHeld;
  uint32_t m_WantedValue;
  uint32_t m_MarkHeld;
  uint32_t m_MarkValue;
};

PlanGraphSearch::PlanGraphSearch(int capacity) : m_Capacity(std::max(1, capacity)) {
  for (int k = 0; k < kPropKeyCount; ++k)
    for (int id = 0; id < PlanPropTable::kMaxPerKey; ++id)
      m_Terms[static_cast<size_t>(k * PlanPropTable::kMaxPerKey + id)] = Mix(k, static_cast<uint8_t>(id));
  size_t cap = static_cast<size_t>(m_Capacity);
  m_Nodes.reserve(cap);
  m_IdStates.reserve(cap);
  m_BitStates.reserve(cap);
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

uint64_t PlanGraphSearch::Term(int key, uint8_t id) const {
  if (id < PlanPropTable::kMaxPerKey) return m_Terms[static_cast<size_t>(key * PlanPropTable::kMaxPerKey + id)];
  return Mix(key, id);
}

uint64_t PlanGraphSearch::Mix(int key, uint8_t id) { return MixWord(static_cast<uint64_t>(key) << 8 | id); }

uint64_t PlanGraphSearch::MixWord(uint64_t z) {
  z += 0x9e3779b97f4a7c15ull;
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
// states, which costs a little merging and never a wrong answer.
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

void PlanGraphSearch::ClearTable() {
  for (const Node& n : m_Nodes) m_Table[static_cast<size_t>(n.slot)] = -1;
  m_TableMask = std::min(m_Table.size(), kFirstTableSize) - 1;
  m_Nodes.clear();
  m_IdStates.clear();
  m_BitStates.clear();
  m_Heap.clear();
}

int32_t PlanGraphSearch::NewNode(size_t slot, uint64_t hash) {
  if (static_cast<int>(m_Nodes.size()) >= m_Capacity) return -1;
  auto n = static_cast<int32_t>(m_Nodes.size());
  Node& node = m_Nodes.emplace_back();
  node.hash = hash;
  node.slot = static_cast<int32_t>(slot);
  m_Table[slot] = n;
  if (2 * m_Nodes.size() > m_TableMask + 1 && m_TableMask + 1 < m_Table.size()) GrowTable();
  return n;
}

// The table in use starts small, so a search of a few hundred states probes a few cache lines,
// and doubles within its full size as states come, every state placed again.
void PlanGraphSearch::GrowTable() {
  for (const Node& n : m_Nodes) m_Table[static_cast<size_t>(n.slot)] = -1;
  m_TableMask = 2 * m_TableMask + 1;
  for (size_t n = 0; n < m_Nodes.size(); ++n) {
    Node& node = m_Nodes[n];
    size_t i = Probe(node.hash);
    while (m_Table[i] >= 0) i = (i + 1) & m_TableMask;
    m_Table[i] = static_cast<int32_t>(n);
    node.slot = static_cast<int32_t>(i);
  }
}

void PlanGraphSearch::HeapUp(int32_t n) {
  Node& node = m_Nodes[static_cast<size_t>(n)];
  HeapSiftUp(m_Heap, static_cast<size_t>(node.heapIndex), HeapEntry{node.f, n}, HeapOrder(), HeapSlots());
}

void PlanGraphSearch::HeapPush(int32_t n) {
  sk::HeapPush(m_Heap, HeapEntry{m_Nodes[static_cast<size_t>(n)].f, n}, HeapOrder(), HeapSlots());
}

int32_t PlanGraphSearch::HeapPop() {
  int32_t top = sk::HeapPop(m_Heap, HeapOrder(), HeapSlots()).node;
  m_Nodes[static_cast<size_t>(top)].heapIndex = -1;
  return top;
}

// Two lower bounds, the larger taken (zero for a state holding every wanted key, which may meet
// the goal):
// - a state missing k wanted properties needs at least ceil(k / widest) more steps, each at
//   least the cheapest step's cost;
// - every property a plan from the state must still make true is supplied by some step that
//   sets it: each missing wanted key, and each mark (a precondition every supplier of a missing
//   wanted key needs) the state does not hold. A step supplying n of the wanted and marked
//   properties is charged cost / n for each, so the charges of one plan never add up to more
//   than its cost; per property the least such charge counts.
// The bound can drop by more than a step's cost (marks come and go), so a state reached
// cheaper after it was closed is opened again. A wanted key nothing supplies, or a mark needed
// and not held that nothing supplies, makes the state a dead end.
void PlanGraphSearch::PrepareEstimate(AStarGOAPMap& map, const PlanState& wanted) {
  const PlanPropTable& props = map.Props();
  auto supplies = [&](const AStarGOAPMap::PlanAction& a, const PlanState& target) {
    PlanState eff;
    eff.set = a.effMask;
    eff.id = a.effId;
    return a.effMask & target.set & ~map.UnequalKeys(eff, target);
  };
  // The marks: per wanted key, the preconditions all its suppliers share, one per key (the
  // first found), leaving out those that are the wanted property itself.
  m_Marks.set = 0;
  m_MarksOf.fill(0);
  for (uint32_t w = wanted.set; w; w &= w - 1) {
    int k = std::countr_zero(w);
    PlanState common;
    bool first = true;
    for (int o = 0; o < m_OrderCount; ++o) {
      const AStarGOAPMap::PlanAction& a = *map.Compiled(m_Order[static_cast<size_t>(o)]);
      if (!((supplies(a, wanted) >> k) & 1u)) continue;
      PlanState pre;
      pre.set = a.preMask;
      pre.id = a.preId;
      if (first) common = pre;
      else common.set &= pre.set & ~map.UnequalKeys(common, pre);
      first = false;
    }
    if (first) continue;
    for (uint32_t m = common.set; m; m &= m - 1) {
      int j = std::countr_zero(m);
      uint8_t id = common.id[static_cast<size_t>(j)];
      if (((wanted.set >> j) & 1u) && props.Equal(j, wanted.id[static_cast<size_t>(j)], id)) continue;
      if (!((m_Marks.set >> j) & 1u)) {
        m_Marks.set |= 1u << j;
        m_Marks.id[static_cast<size_t>(j)] = id;
      }
      if (props.Equal(j, m_Marks.id[static_cast<size_t>(j)], id)) m_MarksOf[static_cast<size_t>(k)] |= 1u << j;
    }
  }
  m_KeyShare.fill(FLT_MAX);
  m_MarkShare.fill(FLT_MAX);
  uint32_t supplied = 0, marked = 0;
  for (int o = 0; o < m_OrderCount; ++o) {
    const AStarGOAPMap::PlanAction& a = *map.Compiled(m_Order[static_cast<size_t>(o)]);
    uint32_t sets = supplies(a, wanted);
    uint32_t marks = supplies(a, m_Marks);
    if (!sets && !marks) continue;
    supplied |= sets;
    marked |= marks;
    // Shaved a little so that rounding in the sum never lifts it above a true cost.
    float share = std::max(0.0f, a.cost) / static_cast<float>(CountKeys(sets) + CountKeys(marks)) * (1.0f - 1e-5f);
    for (uint32_t m = sets; m; m &= m - 1) {
      float& x = m_KeyShare[static_cast<size_t>(std::countr_zero(m))];
      x = std::min(x, share);
    }
    for (uint32_t m = marks; m; m &= m - 1) {
      float& x = m_MarkShare[static_cast<size_t>(std::countr_zero(m))];
      x = std::min(x, share);
    }
  }
  m_NeverSupplied = wanted.set & ~supplied;
  m_MarksNeverSupplied = m_Marks.set & ~marked;
}

float PlanGraphSearch::Estimate(uint32_t unmet, uint32_t unmetMarks) const {
  if (unmet & m_NeverSupplied) return -1;
  uint32_t needed = 0;
  float shares = 0;
  for (uint32_t m = unmet; m; m &= m - 1) {
    int k = std::countr_zero(m);
    shares += m_KeyShare[static_cast<size_t>(k)];
    needed |= m_MarksOf[static_cast<size_t>(k)];
  }
  needed &= unmetMarks;
  if (needed & m_MarksNeverSupplied) return -1;
  for (uint32_t m = needed; m; m &= m - 1) shares += m_MarkShare[static_cast<size_t>(std::countr_zero(m))];
  int steps = (CountKeys(unmet) + m_Widest - 1) / m_Widest;
  return std::max(static_cast<float>(steps) * m_Cheapest, shares);
}

// Owned actions whose context holds and whose preconditions some reachable state can meet:
// the values reachable at all are the live ones and the effects of actions whose preconditions
// are reachable at all. The rest can never run and are left out of the search and the estimate.
// Keys compared by the properties' own equality count as always reachable.
uint32_t PlanGraphSearch::UsableKinds(AStarGOAPMap& map) const {
  static_assert(PlanPropTable::kMaxPerKey <= 128, "two words of reachable ids per key");
  const PlanPropTable& props = map.Props();
  const uint32_t irregular = props.IrregularKeys();
  std::array<std::array<uint64_t, 2>, kPropKeyCount> reach{};
  auto add = [&](int k, uint8_t id) { reach[static_cast<size_t>(k)][id >> 6] |= 1ull << (id & 63); };
  auto has = [&](int k, uint8_t id) {
    return ((irregular >> k) & 1u) || ((reach[static_cast<size_t>(k)][id >> 6] >> (id & 63)) & 1u);
  };
  const PlanState& live = map.LiveState();
  for (uint32_t m = live.set; m; m &= m - 1) {
    int k = std::countr_zero(m);
    add(k, live.id[static_cast<size_t>(k)]);
  }
  uint32_t candidates = 0;
  for (int kind = 0; kind < kGOAPActionCount; ++kind)
    if (map.Compiled(static_cast<int16_t>(kind)) && map.ContextHolds(static_cast<int16_t>(kind)))
      candidates |= 1u << kind;
  uint32_t fired = 0;
  for (bool more = true; more;) {
    more = false;
    for (uint32_t m = candidates & ~fired; m; m &= m - 1) {
      int kind = std::countr_zero(m);
      const AStarGOAPMap::PlanAction& a = *map.Compiled(static_cast<int16_t>(kind));
      bool ready = true;
      for (uint32_t p = a.preMask; p && ready; p &= p - 1) {
        int k = std::countr_zero(p);
        ready = has(k, a.preId[static_cast<size_t>(k)]);
      }
      if (!ready) continue;
      fired |= 1u << kind;
      more = true;
      for (uint32_t e = a.effMask; e; e &= e - 1) {
        int k = std::countr_zero(e);
        add(k, a.effId[static_cast<size_t>(k)]);
      }
    }
  }
  return fired;
}

PlanGraphSearch::E_Result PlanGraphSearch::Run(AStarGOAPMap& map, AStarGOAPGoal& goal, bool wordStates) {
  ClearTable();
  m_StepCount = 0;
  m_Expanded = 0;

  // The usable actions by ascending precedence (equal ones by kind), the cheapest of them and
  // the most keys one of them sets.
  m_OrderCount = 0;
  m_Cheapest = FLT_MAX;
  m_Widest = 1;
  m_Reopen = true;  // not with negative costs, where a state could be made cheaper forever
  uint32_t usable = UsableKinds(map);
  for (int kind = 0; kind < kGOAPActionCount; ++kind) {
    if (!((usable >> kind) & 1u)) continue;
    const AStarGOAPMap::PlanAction* a = map.Compiled(static_cast<int16_t>(kind));
    int i = m_OrderCount++;
    while (i > 0 && map.Compiled(m_Order[static_cast<size_t>(i - 1)])->precedence > a->precedence) {
      m_Order[static_cast<size_t>(i)] = m_Order[static_cast<size_t>(i - 1)];
      --i;
    }
    m_Order[static_cast<size_t>(i)] = static_cast<int16_t>(kind);
    m_Cheapest = std::min(m_Cheapest, std::max(0.0f, a->cost));
    if (!(a->cost >= 0)) m_Reopen = false;
    m_Widest = std::max(m_Widest, CountKeys(a->effMask));
  }
  if (m_Cheapest == FLT_MAX) m_Cheapest = 0;
  PrepareEstimate(map, goal.WantedIds());

  m_OnBits = wordStates && BitSpace::Fits(map.Props());
  if (m_OnBits) {
    BitSpace space(*this, map, goal.WantedIds());
    return LastResult = Search(space, goal);
  }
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
  IdSpace space(*this, map, goal.WantedIds());
  return LastResult = Search(space, goal);
}

template <class Space>
PlanGraphSearch::E_Result PlanGraphSearch::Search(Space& space, AStarGOAPGoal& goal) {
  using State = typename Space::State;
  std::vector<State>& states = space.Store();
  // The state's node, or where it would go (slot) with -1.
  auto find = [&](const State& s, uint64_t hash, size_t& slot) -> int32_t {
    for (size_t i = Probe(hash);; i = (i + 1) & m_TableMask) {
      int32_t n = m_Table[i];
      if (n < 0) {
        slot = i;
        return -1;
      }
      if (m_Nodes[static_cast<size_t>(n)].hash == hash && Space::Same(states[static_cast<size_t>(n)], s)) return n;
    }
  };
  // The goal's own test waits until a state holding every wanted key leaves the open list: many
  // such states are made, few are taken.
  auto score = [&](const State& s, bool& meets) {
    uint32_t unmet = space.Unmet(s);
    meets = unmet == 0;
    return Estimate(unmet, unmet ? space.UnmetMarks(s) : 0);
  };

  State root = space.Root();
  uint64_t rootHash = space.HashOf(root);
  size_t slot = 0;
  find(root, rootHash, slot);
  int32_t r = NewNode(slot, rootHash);
  states.push_back(root);
  bool meets = false;
  float h = score(root, meets);
  if (h < 0) return E_Result::OpenListEmpty;
  m_Nodes[static_cast<size_t>(r)].meetsGoal = meets;
  m_Nodes[static_cast<size_t>(r)].h = h;
  m_Nodes[static_cast<size_t>(r)].f = h;
  HeapPush(r);

  while (!m_Heap.empty()) {
    int32_t at = HeapPop();
    const Node here = m_Nodes[static_cast<size_t>(at)];
    if (here.meetsGoal && goal.SatisfiedBy(space.AsPlanState(states[static_cast<size_t>(at)]))) {
      // Walk back to the root, then write the steps first step first.
      int count = 0;
      for (int32_t n = at; m_Nodes[static_cast<size_t>(n)].parent >= 0; n = m_Nodes[static_cast<size_t>(n)].parent)
        ++count;
      if (count > kMaxSteps) return E_Result::CapacitySpent;
      int i = count;
      for (int32_t n = at; m_Nodes[static_cast<size_t>(n)].parent >= 0; n = m_Nodes[static_cast<size_t>(n)].parent)
        m_Steps[static_cast<size_t>(--i)] = m_Nodes[static_cast<size_t>(n)].action;
      m_StepCount = count;
      return E_Result::Found;
    }
    ++m_Expanded;
    const State from = states[static_cast<size_t>(at)];
    for (uint32_t ok = space.Applicable(from); ok; ok &= ok - 1) {
      int o = std::countr_zero(ok);
      uint64_t hash = here.hash;
      State next = space.Apply(o, from, hash);
      float g = here.g + space.Cost(o);
      int32_t n = find(next, hash, slot);
      float hn = 0;
      if (n < 0) {
        hn = score(next, meets);
        if (hn < 0) continue;  // a dead end: not kept
        n = NewNode(slot, hash);
        if (n < 0) return E_Result::CapacitySpent;
        states.push_back(next);
        m_Nodes[static_cast<size_t>(n)].meetsGoal = meets;
      } else {
        Node& old = m_Nodes[static_cast<size_t>(n)];
        if (g >= old.g || (old.heapIndex < 0 && !m_Reopen)) continue;  // reached no cheaper this way
        hn = old.h;
      }
      Node& node = m_Nodes[static_cast<size_t>(n)];
      bool fresh = node.heapIndex < 0;
      node.g = g;
      node.h = hn;
      node.f = g + hn;
      node.parent = at;
      node.action = m_Order[static_cast<size_t>(o)];
      if (fresh) HeapPush(n);
      else HeapUp(n);
    }
  }
  return E_Result::OpenListEmpty;
}

}  // namespace sk
