#pragma once
// The node lists of one search. The open list is a binary heap ordered by (F ascending, tie
// rank descending, insertion order), which takes nodes out in exactly the order of a list kept
// sorted by F with equal-F nodes placed by the map's tie break; the closed list is an intrusive
// list, newest first. Capacity is reserved up front (one entry per node the search may create),
// so a search does not allocate. Nodes themselves belong to the map's pool.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/astar_node.h"

namespace sk {

class AStarMap;

class AStarStorage {
 public:
  void Reserve(int nodeCapacity) { m_Open.reserve(static_cast<size_t>(nodeCapacity)); }

  // Clears flags and links of every node in both lists and gives the nodes back to the map.
  void ResetStorage(AStarMap& map);
  // Nothing when the map reports the node as open already.
  void AddToOpenList(AStarNode* node, AStarMap& map);
  AStarNode* RemoveCheapestOpenNode(AStarMap& map);
  void AddToClosedList(AStarNode* node, AStarMap& map);
  AStarNode* FindInOpenList(int16_t id) const;
  AStarNode* FindInClosedList(int16_t id) const;
  void RemoveFromClosedList(int16_t id, AStarMap& map);

  int OpenSize() const { return static_cast<int>(m_Open.size()); }

 private:
  struct OpenEntry {
    float F;       // score when it entered the list
    int32_t rank;  // map's tie rank when it entered the list
    uint32_t seq;  // insertion order
    AStarNode* node;
  };
  static bool Before(const OpenEntry& a, const OpenEntry& b) {
    if (a.F != b.F) return a.F < b.F;
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.seq < b.seq;
  }

  std::vector<OpenEntry> m_Open;
  AStarNode* headOfClosedList = nullptr;
  uint32_t m_NextSeq = 0;
};

}  // namespace sk
