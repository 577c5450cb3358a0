#pragma once
// Generic best-first (A*) search over numbered nodes, knowing nothing of what they mean: the
// map supplies neighbours and nodes, the goal supplies costs, estimates and the end test.
// A search is bounded by a node budget: creating more than NodeBudget nodes (the root
// included) ends it without a result, so a space that never runs dry cannot hang the frame.
// One search runs to completion inside RunAStar; nothing is allocated while it runs.
#include <cstdint>

#include "ai/astar_node.h"

namespace sk {

class Agent;
class AStarGoal;
class AStarMap;
class AStarStorage;

class AStarEngine {
 public:
  enum class E_Result : int32_t {
    None = 0,       // no search yet
    Found = 1,      // CurrentNode is the final node
    OpenListEmpty = 2,
    NodeBudgetSpent = 3,
  };

  // Stores the three and resets the storage.
  void Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map);
  // One search from End; afterwards CurrentNode is the final node, or null when it failed.
  void RunAStar(Agent* agent);

  AStarGoal* Goal = nullptr;
  AStarMap* Map = nullptr;
  AStarStorage* Storage = nullptr;
  AStarNode* CurrentNode = nullptr;
  int16_t Start = -1;  // not read
  int16_t End = -1;    // the search begins here
  int NodeBudget = 1024;

  // How the last search ended and how many nodes it made.
  E_Result LastResult = E_Result::None;
  int NodesCreated = 0;
  int NodesExpanded = 0;
};

}  // namespace sk
