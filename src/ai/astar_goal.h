#pragma once
// What the generic search asks of its goal: estimates, step costs, the end test, passability.
#include "ai/astar_node.h"

namespace sk {

class Agent;

class AStarGoal {
 public:
  virtual ~AStarGoal() = default;
  virtual float GetHeuristicDistance(Agent* agent, AStarNode* node, bool firstRun) = 0;
  // Called before the heuristic of nodeTwo: a goal may prepare nodeTwo here.
  virtual float GetActualCost(AStarNode* nodeOne, AStarNode* nodeTwo) = 0;
  virtual bool IsAStarFinished(AStarNode* node) = 0;
  virtual bool IsAStarNodePassable(int id) = 0;
};

}  // namespace sk
