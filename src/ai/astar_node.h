#pragma once
// A node of the generic A* search. Nodes come from their map's pool and live until the next
// storage reset; the links are the storage's closed list (the open list is a heap that points
// at nodes, see AStarStorage).
#include <cfloat>
#include <cstdint>

namespace sk {

class AStarNode {
 public:
  enum class E_AStarFlags : int32_t { Unchecked = 0, Open = 1, Closed = 2, NotPassable = 3 };

  // Back to the state of a fresh node with the given id.
  void Clear(int16_t id) {
    NodeID = id;
    G = H = 0;
    F = FLT_MAX;
    Next = Previous = Parent = nullptr;
    Flag = E_AStarFlags::Unchecked;
  }

  int16_t NodeID = -1;  // -1: the root
  float G = 0;
  float H = 0;
  float F = FLT_MAX;  // largest float until first scored
  AStarNode* Next = nullptr;
  AStarNode* Previous = nullptr;
  AStarNode* Parent = nullptr;  // towards the root
  E_AStarFlags Flag = E_AStarFlags::Unchecked;
};

}  // namespace sk
