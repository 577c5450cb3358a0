/*
 * Holds one search's open and closed nodes. AddToOpenList pushes a node onto the heap,
 * RemoveCheapestOpenNode pops the best one and marks it Unchecked, and AddToClosedList links it at
 * the head of the closed list. Each step sets the same flag on the node and in the map.
 * ResetStorage empties both lists for the next search.
 */
#include "ai/astar_storage.h"

#include "ai/astar_map.h"
#include "ai/binary_heap.h"

namespace sk {

using Flags = AStarNode::E_AStarFlags;

void AStarStorage::ResetStorage(AStarMap& map) {
  for (OpenEntry& e : m_Open) {
    map.SetAStarFlags(e.node->NodeID, Flags::Unchecked);
    e.node->Previous = e.node->Parent = e.node->Next = nullptr;
    e.node->Flag = Flags::Unchecked;
  }
  for (AStarNode* n = headOfClosedList; n;) {
    // Read before the links are cleared, or the walk would end at the first node.
    AStarNode* next = n->Next;
    map.SetAStarFlags(n->NodeID, Flags::Unchecked);
    n->Flag = Flags::Unchecked;
    n->Parent = n->Next = n->Previous = nullptr;
    n = next;
  }
  m_Open.clear();
  headOfClosedList = nullptr;
  m_NextSeq = 0;
  // Comes last because the loops above still write to the nodes.
  map.ReleaseNodes();
}

void AStarStorage::AddToOpenList(AStarNode* node, AStarMap& map) {
  if (!node || map.GetAStarFlags(node->NodeID) == Flags::Open) return;
  // The entry copies F and the rank, so changing node->F afterwards does not reorder the heap.
  // With F equal at 3, rank 2 leaves before rank 1 even if pushed later.
  HeapPush(m_Open, OpenEntry{node->F, map.GetTieRank(node), m_NextSeq++, node}, Before);
  node->Flag = Flags::Open;
  map.SetAStarFlags(node->NodeID, Flags::Open);
}

AStarNode* AStarStorage::RemoveCheapestOpenNode(AStarMap& map) {
  if (m_Open.empty()) return nullptr;
  AStarNode* node = HeapPop(m_Open, Before).node;
  node->Next = node->Previous = nullptr;
  node->Flag = Flags::Unchecked;
  map.SetAStarFlags(node->NodeID, Flags::Unchecked);
  return node;
}

void AStarStorage::AddToClosedList(AStarNode* node, AStarMap& map) {
  node->Previous = nullptr;
  node->Next = headOfClosedList;
  if (headOfClosedList) headOfClosedList->Previous = node;
  headOfClosedList = node;
  node->Flag = Flags::Closed;
  map.SetAStarFlags(node->NodeID, Flags::Closed);
}

AStarNode* AStarStorage::FindInOpenList(int16_t id) const {
  for (const OpenEntry& e : m_Open)
    if (e.node->NodeID == id) return e.node;
  return nullptr;
}

AStarNode* AStarStorage::FindInClosedList(int16_t id) const {
  for (AStarNode* n = headOfClosedList; n; n = n->Next)
    if (n->NodeID == id) return n;
  return nullptr;
}

void AStarStorage::RemoveFromClosedList(int16_t id, AStarMap& map) {
  AStarNode* n = FindInClosedList(id);
  if (!n) return;
  if (n->Previous) n->Previous->Next = n->Next;
  else headOfClosedList = n->Next;
  if (n->Next) n->Next->Previous = n->Previous;
  n->Next = n->Previous = nullptr;
  n->Flag = Flags::Unchecked;
  map.SetAStarFlags(id, Flags::Unchecked);
}

}  // namespace sk
