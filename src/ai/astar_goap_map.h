#pragma once
// The planner's search space. Node numbers are action kinds; a node's neighbours are the
// actor's actions whose effects touch a property that is still wrong, in ascending precedence.
// The map owns the node pool of its searches (fixed capacity, reset per search) and the
// per-search tables: the property ids (PlanPropTable) and each action compiled to masks and
// ids, with its context check asked at most once per search.
// Every id is reported Unchecked and every neighbour becomes a fresh node, so the search is a
// tree search; the engine's node budget bounds it.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/astar_goap_node.h"
#include "ai/astar_map.h"
#include "ai/goap_types.h"
#include "ai/plan_prop_table.h"

namespace sk {

class Agent;
class GOAPAction;
class GOAPActor;
class WorldState;

class AStarGOAPMap : public AStarMap {
 public:
  // An action as the search sees it.
  struct PlanAction {
    GOAPAction* action = nullptr;
    uint32_t effMask = 0;
    uint32_t preMask = 0;
    std::array<uint8_t, kPropKeyCount> effId{};
    std::array<uint8_t, kPropKeyCount> preId{};
    float cost = 0;
    int32_t precedence = 0;
    int8_t context = -1;  // -1 not asked yet this search, else the answer
  };

  explicit AStarGOAPMap(int nodeCapacity = 1024);

  // Sets the actor and empties the neighbour list.
  void Initialise(GOAPActor* actor);
  // For each kind 0..31 the actor owns, appends it to the list of every key it affects.
  void BuildActionsEffectsTable();
  // The actor's action of that kind, or null (also for -1).
  GOAPAction* GetAction(int16_t id) const;
  void SetNodeCapacity(int nodeCapacity);
  int NodeCapacity() const { return static_cast<int>(m_Pool.size()); }

  // Starts a search for the goal's wanted properties: numbers every source property and
  // compiles the actions of the effects table. The wanted state must outlive the search.
  void PrepareSearch(const WorldState& wanted, PlanState& wantedIds);

  int GetNumAStarNeighbours(AStarNode* node) override;
  int16_t GetAStarNeighbour(AStarNode* node, int16_t index) override;
  AStarNode* CreateANode(int16_t id) override;
  AStarNode::E_AStarFlags GetAStarFlags(int16_t /*id*/) override {
    return AStarNode::E_AStarFlags::Unchecked;
  }
  bool CompareNodes(AStarNode* node1, AStarNode* node2) override;
  int32_t GetTieRank(AStarNode* node) override;
  void ReleaseNodes() override { m_Used = 0; }

  // Search helpers shared with AStarGOAPGoal.
  const PlanAction* Compiled(int16_t id) const;
  // The kinds whose effects touch key, ascending (count of them in count).
  const int8_t* EffectsOf(int key, int& count) const {
    count = m_EffectsCount[static_cast<size_t>(key)];
    return m_EffectsTable[static_cast<size_t>(key)].data();
  }
  bool ContextHolds(int16_t id);
  const PlanState& LiveState() const { return m_Live; }
  const PlanPropTable& Props() const { return m_Props; }
  // Keys set in both states whose properties differ, and the full difference count.
  uint32_t UnequalKeys(const PlanState& a, const PlanState& b) const;
  int Differences(const PlanState& a, const PlanState& b) const;

  Agent* Ai = nullptr;

 private:
  GOAPActor* m_Actor = nullptr;
  std::array<GOAPAction*, kGOAPActionCount> m_ActionTable{};
  std::array<std::array<int8_t, kGOAPActionCount>, kPropKeyCount> m_EffectsTable{};
  std::array<uint8_t, kPropKeyCount> m_EffectsCount{};
  std::array<int16_t, kPropKeyCount * kGOAPActionCount> m_Neighbours{};
  int m_NumNeighbours = 0;

  std::array<PlanAction, kGOAPActionCount> m_Compiled{};
  PlanPropTable m_Props;
  PlanState m_Live;

  std::vector<AStarGOAPNode> m_Pool;
  int m_Used = 0;
};

}  // namespace sk
