/*
 * Runs a best-first search from End over whatever nodes the map hands out. Setup must come before
 * RunAStar, which repeatedly closes the cheapest open node, tests it against the goal, then prices
 * its neighbours and opens those whose F improves. The outcome is left in CurrentNode and
 * LastResult.
 */
#include "ai/astar_engine.h"

#include "ai/astar_goal.h"
#include "ai/astar_map.h"
#include "ai/astar_storage.h"

namespace sk {

using Flags = AStarNode::E_AStarFlags;

void AStarEngine::Setup(AStarGoal* goal, AStarStorage* storage, AStarMap* map) {
  Goal = goal;
  Storage = storage;
  Map = map;
  if (Storage && Map) Storage->ResetStorage(*Map);
}

void AStarEngine::RunAStar(Agent* agent) {
  NodesCreated = 0;
  NodesExpanded = 0;
  LastResult = E_Result::OpenListEmpty;
  CurrentNode = nullptr;
  // LastResult already reads OpenListEmpty, so a search that cannot start reports the same as one
  // that ran dry.
  if (!Goal || !Map || !Storage || NodeBudget < 1) return;

  CurrentNode = Map->CreateANode(End);
  if (!CurrentNode) return;
  ++NodesCreated;
  Storage->AddToOpenList(CurrentNode, *Map);
  float h = Goal->GetHeuristicDistance(agent, CurrentNode, true);
  CurrentNode->G = 0;
  CurrentNode->H = h;
  CurrentNode->F = h;

  for (;;) {
    CurrentNode = Storage->RemoveCheapestOpenNode(*Map);
    if (!CurrentNode) {
      LastResult = E_Result::OpenListEmpty;
      return;
    }
    Storage->AddToClosedList(CurrentNode, *Map);
    // Tested when a node leaves the open list, not when it is made, so a cheaper open node is
    // still looked at first.
    if (Goal->IsAStarFinished(CurrentNode)) {
      LastResult = E_Result::Found;
      return;
    }
    ++NodesExpanded;
    int n = Map->GetNumAStarNeighbours(CurrentNode);
    for (int i = 0; i < n; ++i) {
      int16_t id = Map->GetAStarNeighbour(CurrentNode, static_cast<int16_t>(i));
      if (id == -1) break;
      Flags flag = Map->GetAStarFlags(id);
      AStarNode* node = nullptr;
      if (flag == Flags::Closed) {
        node = Storage->FindInClosedList(id);
      } else if (flag == Flags::Open) {
        node = Storage->FindInOpenList(id);
      } else if (flag == Flags::Unchecked) {
        if (!Goal->IsAStarNodePassable(id)) continue;
        // The root counts too: with NodeBudget 1, the first new neighbour already ends the search.
        if (NodesCreated >= NodeBudget) {
          LastResult = E_Result::NodeBudgetSpent;
          CurrentNode = nullptr;
          return;
        }
        node = Map->CreateANode(id);
        if (node) ++NodesCreated;
      }
      if (!node || node == CurrentNode->Parent) continue;
      // The cost must come before the estimate: the planner's goal copies the parent's states into
      // node here, and the estimate then changes those copies.
      float g = CurrentNode->G + Goal->GetActualCost(CurrentNode, node);
      float hh = Goal->GetHeuristicDistance(agent, node, false);
      float f = g + hh;
      if (f < node->F) {
        node->H = hh;
        node->F = f;
        node->G = g;
        if (flag == Flags::Closed) Storage->RemoveFromClosedList(id, *Map);
        Storage->AddToOpenList(node, *Map);
        node->Parent = CurrentNode;
      }
    }
  }
}

}  // namespace sk
