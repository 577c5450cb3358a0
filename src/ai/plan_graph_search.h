#pragma once
// The planner's second search, run only when the tree search spends its node budget: a forward
// best-first search over world states from the live one, with equal states merged through a hash
// table. A space of a few thousand states, which the tree search unfolds into far more nodes
// than any budget, is walked once. The estimate never overestimates (a state reached cheaper
// after it was closed is opened again), so the plan found is a cheapest one; an exhausted open
// list proves the goal unreachable. Actions that can never run are left out first.
// Where every key of the search holds one of at most two values compared by id (all-boolean
// problems, the usual case) a state is one 64-bit word (keys held, their values) and a step is
// a few masks; otherwise states are the map's id form.
// Capacity is fixed at construction (states, table and heap); a search allocates nothing.
// Uses the map's tables as the tree search left them (PrepareSearch must have run).
#include <array>
#include <cstdint>
#include <vector>

#include "ai/astar_node.h"
#include "ai/goap_types.h"
#include "ai/plan_prop_table.h"

namespace sk {

class AStarGOAPGoal;
class AStarGOAPMap;

class PlanGraphSearch {
 public:
  enum class E_Result : int32_t { None = 0, Found = 1, OpenListEmpty = 2, CapacitySpent = 3 };

  static constexpr int kDefaultCapacity = 4096;
  // Longest plan handed on; a longer cheapest plan is reported as none (no actor needs one).
  static constexpr int kMaxSteps = 64;

  explicit PlanGraphSearch(int capacity = kDefaultCapacity);

  // wordStates off keeps the id form even where one-word states fit.
  E_Result Run(AStarGOAPMap& map, AStarGOAPGoal& goal, bool wordStates = true);

  // The last plan found, first step first (action kinds).
  int StepCount() const { return m_StepCount; }
  int16_t Step(int i) const { return m_Steps[static_cast<size_t>(i)]; }
  // The last plan as the tree search leaves one: the first step's node, parents leading to a
  // root of id -1. Owned here, valid until the next Run; null when no plan was found.
  AStarNode* Chain();
  int StatesCreated() const { return static_cast<int>(m_Nodes.size()); }
  int StatesExpanded() const { return m_Expanded; }
  // Whether the last search ran on one-word states.
  bool RanOnBits() const { return m_OnBits; }
  int Capacity() const { return m_Capacity; }
  E_Result LastResult = E_Result::None;

 private:
  struct Node {
    uint64_t hash = 0;
    float g = 0;
    float h = 0;
    float f = 0;
    int32_t parent = -1;
    int32_t heapIndex = -1;  // -1 once closed
    int32_t slot = 0;        // its entry in the table
    int16_t action = -1;
    bool meetsGoal = false;  // holds every wanted key (the goal's own test still to come)
  };
  // The open list orders by score, then creation order (first come, first served).
  struct HeapEntry {
    float f;
    int32_t node;
  };

  // An action's preconditions as 8-byte words of ids under byte masks (keys compared by id).
  struct PreWords {
    static constexpr int kWords = (kPropKeyCount + 7) / 8;
    std::array<uint64_t, kWords> ids{};
    std::array<uint64_t, kWords> mask{};
    bool byIds = false;  // no precondition key needs the properties' own equality
  };
  static constexpr int kIdWords = PreWords::kWords;
  // An action on one-word states: keys it needs or sets, and their values.
  struct BitAction {
    uint32_t preHeld = 0, preValue = 0, effHeld = 0, effValue = 0;
    float cost = 0;
    int16_t kind = -1;
  };
  // Bytes 8w..8w+7 of an id array (zeros past its end).
  static uint64_t Word(const std::array<uint8_t, kPropKeyCount>& ids, int w);

  class IdSpace;
  class BitSpace;
  template <class Space>
  E_Result Search(Space& space, AStarGOAPGoal& goal);
  // Bookkeeping of the state just stored at table slot: a fresh node, or -1 without room.
  int32_t NewNode(size_t slot, uint64_t hash);
  // Lower bound of what a state missing the wanted keys in unmet still costs; negative when
  // a missing key can never be supplied.
  float Estimate(uint32_t unmet, uint32_t unmetMarks) const;
  void PrepareEstimate(AStarGOAPMap& map, const PlanState& wanted);
  uint32_t UsableKinds(AStarGOAPMap& map) const;
  void ClearTable();
  void GrowTable();
  size_t Probe(uint64_t hash) const { return static_cast<size_t>(hash ^ (hash >> 32)) & m_TableMask; }
  static constexpr size_t kFirstTableSize = 512;

  uint64_t Term(int key, uint8_t id) const;
  static uint64_t Mix(int key, uint8_t id);
  static uint64_t MixWord(uint64_t w);
  uint64_t Hash(const PlanState& s) const;
  static bool Same(const PlanState& a, const PlanState& b);
  bool Before(const HeapEntry& a, const HeapEntry& b) const {
    return a.f != b.f ? a.f < b.f : a.node < b.node;
  }
  auto HeapOrder() const {
    return [this](const HeapEntry& a, const HeapEntry& b) { return Before(a, b); };
  }
  // Each node keeps its slot in the heap, so a cheaper path found later can move it up.
  auto HeapSlots() {
    return [this](const HeapEntry& e, size_t i) { m_Nodes[static_cast<size_t>(e.node)].heapIndex = static_cast<int32_t>(i); };
  }
  void HeapPush(int32_t n);
  void HeapUp(int32_t n);
  int32_t HeapPop();

  int m_Capacity;
  std::array<uint64_t, kPropKeyCount * PlanPropTable::kMaxPerKey> m_Terms{};  // Mix of every (key, id)
  std::vector<Node> m_Nodes;
  std::vector<PlanState> m_IdStates;  // per node, id form
  std::vector<uint64_t> m_BitStates;  // per node, one-word form
  std::vector<int32_t> m_Table;       // open addressing, -1 empty; size a power of two
  size_t m_TableMask = 0;             // the part in use: its size less one
  std::vector<HeapEntry> m_Heap;
  std::array<int16_t, kGOAPActionCount> m_Order{};  // owned actions by ascending precedence
  std::array<PreWords, kGOAPActionCount> m_Pre{};    // their preconditions, in that order
  std::array<BitAction, kGOAPActionCount> m_Bit{};   // and in one-word form
  int m_OrderCount = 0;
  // The estimate: per wanted key and per mark the least share of a step's cost that supplies
  // it, and per wanted key the marks its suppliers all need.
  std::array<float, kPropKeyCount> m_KeyShare{};
  std::array<float, kPropKeyCount> m_MarkShare{};
  std::array<uint32_t, kPropKeyCount> m_MarksOf{};
  PlanState m_Marks;
  uint32_t m_NeverSupplied = 0;       // wanted keys no usable action supplies
  uint32_t m_MarksNeverSupplied = 0;  // marks no usable action supplies
  bool m_Reopen = true;
  float m_Cheapest = 0;
  int m_Widest = 1;
  int m_Expanded = 0;
  bool m_OnBits = false;
  std::array<int16_t, kMaxSteps> m_Steps{};
  std::array<AStarNode, kMaxSteps + 1> m_Chain{};
  int m_StepCount = 0;
};

}  // namespace sk
