#pragma once
// The search space seen by AStarEngine: neighbours, node creation, per-id flags and the tie
// break among nodes of equal score.
#include <cstdint>

#include "ai/astar_node.h"

namespace sk {

class AStarMap {
 public:
  virtual ~AStarMap() = default;
  virtual int GetNumAStarNeighbours(AStarNode* node) = 0;
  virtual int16_t GetAStarNeighbour(AStarNode* node, int16_t index) = 0;
  // A fresh node with that id, or null when none can be made.
  virtual AStarNode* CreateANode(int16_t id) = 0;
  virtual AStarNode::E_AStarFlags GetAStarFlags(int16_t id) = 0;
  virtual void SetAStarFlags(int16_t /*id*/, AStarNode::E_AStarFlags /*flag*/) {}
  // Equal-score tie break: true when node2 is to be taken before node1.
  virtual bool CompareNodes(AStarNode* node1, AStarNode* node2) = 0;
  // The same tie break as an integer, read once when a node enters the open list: must satisfy
  // CompareNodes(a, b) == (GetTieRank(a) < GetTieRank(b)). Equal-score nodes leave the open
  // list in descending rank, equal ranks in order of insertion.
  virtual int32_t GetTieRank(AStarNode* /*node*/) { return 0; }
  // Gives every node created since the last call back to the map's pool.
  virtual void ReleaseNodes() {}
};

}  // namespace sk
