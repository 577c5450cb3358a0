#pragma once
// The planner's second search, run only when the tree search spends its node budget: a forward
// best-first search over world states from the live one, in the map's id form, with equal
// states merged through a hash table. A space of a few thousand states, which the tree search
// unfolds into far more nodes than any budget, is walked once. The estimate (the fewest steps
// that could supply the missing wanted properties, at the cheapest step's cost) never
// overestimates, so the plan found is a cheapest one; an exhausted open list proves the goal
// unreachable.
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

  E_Result Run(AStarGOAPMap& map, AStarGOAPGoal& goal);

  // The last plan found, first step first (action kinds).
  int StepCount() const { return m_StepCount; }
  int16_t Step(int i) const { return m_Steps[static_cast<size_t>(i)]; }
  // The last plan as the tree search leaves one: the first step's node, parents leading to a
  // root of id -1. Owned here, valid until the next Run; null when no plan was found.
  AStarNode* Chain();
  int StatesCreated() const { return static_cast<int>(m_Nodes.size()); }
  int Capacity() const { return m_Capacity; }
  E_Result LastResult = E_Result::None;

 private:
  struct Node {
    PlanState state;
    uint64_t hash = 0;
    float g = 0;
    float h = 0;
    float f = 0;
    uint32_t seq = 0;      // creation order: equal scores leave the heap first come, first served
    int32_t parent = -1;
    int32_t heapIndex = -1;  // -1 once closed
    int16_t action = -1;
    bool meetsGoal = false;
  };

  // An action's preconditions as 8-byte words of ids under byte masks (keys compared by id).
  struct PreWords {
    static constexpr int kWords = (kPropKeyCount + 7) / 8;
    std::array<uint64_t, kWords> ids{};
    std::array<uint64_t, kWords> mask{};
    bool byIds = false;  // no precondition key needs the properties' own equality
  };
  static constexpr int kIdWords = PreWords::kWords;
  // Bytes 8w..8w+7 of an id array (zeros past its end).
  static uint64_t Word(const std::array<uint8_t, kPropKeyCount>& ids, int w);

  int32_t FindOrAdd(const PlanState& s, uint64_t hash, bool& added);
  uint64_t Term(int key, uint8_t id) const;
  static uint64_t Mix(int key, uint8_t id);
  uint64_t Hash(const PlanState& s) const;
  static bool Same(const PlanState& a, const PlanState& b);
  bool Before(int32_t a, int32_t b) const;
  void HeapPush(int32_t n);
  void HeapUp(int32_t n);
  int32_t HeapPop();

  int m_Capacity;
  std::array<uint64_t, kPropKeyCount * PlanPropTable::kMaxPerKey> m_Terms{};  // Mix of every (key, id)
  std::vector<Node> m_Nodes;
  std::vector<int32_t> m_Table;  // open addressing, -1 empty; size a power of two
  std::vector<int32_t> m_Heap;
  std::array<int16_t, kGOAPActionCount> m_Order{};  // owned actions by ascending precedence
  std::array<PreWords, kGOAPActionCount> m_Pre{};    // their preconditions, in that order
  int m_OrderCount = 0;
  std::array<int16_t, kMaxSteps> m_Steps{};
  std::array<AStarNode, kMaxSteps + 1> m_Chain{};
  int m_StepCount = 0;
};

}  // namespace sk
