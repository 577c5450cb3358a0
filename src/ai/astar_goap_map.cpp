/*
 * Supplies the search with planner actions as numbered nodes, where a node id is an E_GOAPAction
 * value. Initialise, BuildActionsEffectsTable and PrepareSearch must run in that order: the first
 * sets the actor, the second lists its actions by the keys they affect, and the third turns the
 * live state, wanted state and actions into small ids. During the search, neighbours come from
 * those tables and nodes from a fixed pool.
 */
#include "ai/astar_goap_map.h"

#include <bit>

#include "ai/goap_action.h"
#include "ai/goap_actor.h"

namespace sk {

AStarGOAPMap::AStarGOAPMap(int nodeCapacity) { SetNodeCapacity(nodeCapacity); }

// Replaces the pool, so node pointers handed out earlier become invalid; a capacity below 1
// becomes 1.
void AStarGOAPMap::SetNodeCapacity(int nodeCapacity) {
  m_Pool.clear();
  m_Pool.resize(static_cast<size_t>(nodeCapacity < 1 ? 1 : nodeCapacity));
  m_Used = 0;
}

void AStarGOAPMap::Initialise(GOAPActor* actor) {
  m_Actor = actor;
  Ai = actor ? actor->GetAgent() : nullptr;
  m_NumNeighbours = 0;
}

// Reads each action's WorldEffects as they are now, so effects changed afterwards need a rebuild.
// Kinds are added in ascending order, which gives each key's list its order.
void AStarGOAPMap::BuildActionsEffectsTable() {
  m_EffectsCount.fill(0);
  m_ActionTable.fill(nullptr);
  if (!m_Actor) return;
  for (int kind = 0; kind < kGOAPActionCount; ++kind) {
    GOAPAction* a = m_Actor->GetAction(static_cast<E_GOAPAction>(kind));
    if (!a) continue;
    m_ActionTable[static_cast<size_t>(kind)] = a;
    uint32_t keys = a->WorldEffects.GetPropBitSet();
    for (int k = 0; k < kPropKeyCount; ++k) {
      if (!((keys >> k) & 1u)) continue;
      uint8_t& n = m_EffectsCount[static_cast<size_t>(k)];
      m_EffectsTable[static_cast<size_t>(k)][n++] = static_cast<int8_t>(kind);
    }
  }
}

GOAPAction* AStarGOAPMap::GetAction(int16_t id) const {
  if (!m_Actor || id < 0 || id >= kGOAPActionCount) return nullptr;
  return m_Actor->GetAction(static_cast<E_GOAPAction>(id));
}

void AStarGOAPMap::PrepareSearch(const WorldState& wanted, PlanState& wantedIds) {
  // Ids restart here, so a PlanState kept from an earlier search must not be compared with new
  // ones.
  m_Props.Clear();
  m_NumNeighbours = 0;
  if (m_Actor) m_Props.InternState(m_Actor->GetWorldState(), m_Live);
  else m_Live.set = 0;
  m_Props.InternState(wanted, wantedIds);
  for (int kind = 0; kind < kGOAPActionCount; ++kind) {
    PlanAction& c = m_Compiled[static_cast<size_t>(kind)];
    c.action = m_ActionTable[static_cast<size_t>(kind)];
    // Marks the context check as not yet asked in this search.
    c.context = -1;
    if (!c.action) continue;
    const WorldState& eff = c.action->WorldEffects;
    const WorldState& pre = c.action->WorldPreconditions;
    c.effMask = eff.GetPropBitSet();
    c.preMask = pre.GetPropBitSet();
    for (uint32_t m = c.effMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      // The dereference relies on the mask: only keys whose bit is set are looked up.
      c.effId[static_cast<size_t>(k)] = m_Props.Intern(*eff.GetWSProperty(static_cast<E_PropKey>(k)));
    }
    for (uint32_t m = c.preMask; m; m &= m - 1) {
      int k = std::countr_zero(m);
      c.preId[static_cast<size_t>(k)] = m_Props.Intern(*pre.GetWSProperty(static_cast<E_PropKey>(k)));
    }
    c.cost = c.action->Cost;
    c.precedence = c.action->Precedence;
  }
}

const AStarGOAPMap::PlanAction* AStarGOAPMap::Compiled(int16_t id) const {
  if (id < 0 || id >= kGOAPActionCount) return nullptr;
  const PlanAction& c = m_Compiled[static_cast<size_t>(id)];
  return c.action ? &c : nullptr;
}

// Asks the action at most once per search and remembers the answer, so a context that changes
// midway is not noticed. The id must belong to a compiled action, since neither the range nor the
// pointer is checked.
bool AStarGOAPMap::ContextHolds(int16_t id) {
  PlanAction& c = m_Compiled[static_cast<size_t>(id)];
  if (c.context < 0) c.context = c.action->ValidateContextPreconditions(Ai) ? 1 : 0;
  return c.context == 1;
}

uint32_t AStarGOAPMap::UnequalKeys(const PlanState& a, const PlanState& b) const {
  uint32_t both = a.set & b.set;
  uint32_t unequal = 0;
  while (both) {
    int k = std::countr_zero(both);
    both &= both - 1;
    if (!m_Props.Equal(k, a.id[static_cast<size_t>(k)], b.id[static_cast<size_t>(k)]))
      unequal |= 1u << k;
  }
  return unequal;
}

// Keys set on one side only count as well as unequal shared ones. Sets 011 and 110 differ in two
// keys; if the shared middle key is unequal too, the result is 3.
int AStarGOAPMap::Differences(const PlanState& a, const PlanState& b) const {
  return std::popcount(a.set ^ b.set) + std::popcount(UnequalKeys(a, b));
}

int AStarGOAPMap::GetNumAStarNeighbours(AStarNode* node) {
  m_NumNeighbours = 0;
  if (!node) return 0;
  auto* n = static_cast<AStarGOAPNode*>(node);
  // Only keys set on both sides draw in actions; a key missing from one state counts as a
  // difference but yields no neighbour. An action affecting two unequal keys is listed once for
  // each.
  uint32_t keys = UnequalKeys(n->CurrentState, n->GoalState);
  while (keys) {
    int k = std::countr_zero(keys);
    keys &= keys - 1;
    const auto& list = m_EffectsTable[static_cast<size_t>(k)];
    for (int i = 0; i < m_EffectsCount[static_cast<size_t>(k)]; ++i) {
      int16_t kind = list[static_cast<size_t>(i)];
      if (ContextHolds(kind)) m_Neighbours[static_cast<size_t>(m_NumNeighbours++)] = kind;
    }
  }
  // Stable insertion sort by ascending precedence: equal precedences keep their order.
  for (int i = 1; i < m_NumNeighbours; ++i) {
    int16_t v = m_Neighbours[static_cast<size_t>(i)];
    int32_t p = m_Compiled[static_cast<size_t>(v)].precedence;
    int j = i - 1;
    while (j >= 0 && m_Compiled[static_cast<size_t>(m_Neighbours[static_cast<size_t>(j)])].precedence > p) {
      m_Neighbours[static_cast<size_t>(j + 1)] = m_Neighbours[static_cast<size_t>(j)];
      --j;
    }
    m_Neighbours[static_cast<size_t>(j + 1)] = v;
  }
  return m_NumNeighbours;
}

int16_t AStarGOAPMap::GetAStarNeighbour(AStarNode* /*node*/, int16_t index) {
  // The -1 ends the engine's neighbour loop.
  if (index < 0 || index >= m_NumNeighbours) return -1;
  return m_Neighbours[static_cast<size_t>(index)];
}

AStarNode* AStarGOAPMap::CreateANode(int16_t id) {
  // With the pool used up, the engine skips the neighbour and searches on, so a pool smaller than
  // NodeBudget can stop new nodes before the budget does.
  if (m_Used >= static_cast<int>(m_Pool.size())) return nullptr;
  AStarGOAPNode& n = m_Pool[static_cast<size_t>(m_Used++)];
  n.Clear(id);
  return &n;
}

bool AStarGOAPMap::CompareNodes(AStarNode* node1, AStarNode* node2) {
  return GetTieRank(node1) < GetTieRank(node2);
}

// Lower ranks win ties; the root and ids without an action rank 0.
int32_t AStarGOAPMap::GetTieRank(AStarNode* node) {
  const PlanAction* c = node ? Compiled(node->NodeID) : nullptr;
  return c ? c->precedence : 0;
}

}  // namespace sk
