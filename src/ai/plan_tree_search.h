#pragma once
// The planner's tree search on one-word states: the search AStarEngine runs over AStarGOAPMap
// and AStarGOAPGoal (regressive, a fresh node per neighbour, the same estimate, end test, tie
// break and node budget, so the same plans, ends and node counts), for searches where every key
// holds one of at most two values compared by id. A node's pair of states is then four masks
// and each step a few AND and OR, with no virtual call and no per-key loop.
// Node capacity is fixed by SetCapacity (setup time); a search allocates nothing.
// Uses the map's tables as PrepareSearch left them.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/astar_engine.h"
#include "ai/astar_node.h"
#include "ai/goap_types.h"
#include "ai/plan_prop_table.h"

namespace sk {

class AStarGOAPGoal;
class AStarGOAPMap;

class PlanTreeSearch {
 public:
  // Whether the map's prepared search fits one-word states.
  static bool Fits(const PlanPropTable& props);

  void SetCapacity(int nodes);
  // One search from the goal's wanted ids; ends as AStarEngine would with a budget of nodes
  // (at most the capacity).
  AStarEngine::E_Result Run(AStarGOAPMap& map, AStarGOAPGoal& goal, int budget);

  // After Found: the final node as the engine leaves it (the first step's node, parents
  // leading to the root of id -1). Owned here, valid until the next Run.
  AStarNode* Chain() { return m_ChainStart; }
  int NodesCreated() const { return m_Used; }
  int NodesExpanded() const { return m_Expanded; }

 private:
  struct Node {
    uint32_t curHeld, curValue;    // what the present world or a planned step gives
    uint32_t goalHeld, goalValue;  // what must still hold
    float g, f;
    int32_t parent;
    int16_t id;
  };
  struct OpenEntry {
    float f;
    int32_t rank;
    uint32_t seq;
    int32_t node;
  };
  static bool Before(const OpenEntry& a, const OpenEntry& b) {
    if (a.f != b.f) return a.f < b.f;
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.seq < b.seq;
  }
  // An owned action on masks.
  struct Step {
    uint32_t preHeld = 0, preValue = 0, effHeld = 0, effValue = 0;
    float cost = 0;
    int32_t precedence = 0;
  };

  void Push(int32_t node, float f, int32_t rank);
  int32_t Pop();
  bool EndTest(int32_t node, AStarGOAPMap& map, AStarGOAPGoal& goal);
  // Keys held by one side only, and keys held by both with other values.
  static int Differences(const Node& n) {
    return CountKeys(n.goalHeld ^ n.curHeld) + CountKeys(n.goalHeld & n.curHeld & (n.goalValue ^ n.curValue));
  }
  void MakeChain(int32_t node);

  std::vector<Node> m_Nodes;  // the pool, m_Used of them in use
  int m_Used = 0;
  std::vector<OpenEntry> m_Open;
  std::vector<AStarNode> m_ChainNodes;
  AStarNode* m_ChainStart = nullptr;
  std::array<Step, kGOAPActionCount> m_Steps{};
  std::array<int16_t, kPropKeyCount * kGOAPActionCount> m_Neighbours{};
  uint32_t m_LiveHeld = 0, m_LiveValue = 0;
  uint32_t m_Seq = 0;
  int m_Expanded = 0;
};

}  // namespace sk
