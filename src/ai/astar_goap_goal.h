#pragma once
// The planner's search goal: scores nodes of the regressive search and recognises the node
// whose open requirements the present world already meets, checking the whole chain of actions
// back to the root against one consistent picture before accepting it.
#include "ai/astar_goal.h"
#include "ai/plan_prop_table.h"
#include "ai/world_state.h"

namespace sk {

class AStarGOAPMap;
class GOAPActor;
class GOAPGoal;

class AStarGOAPGoal : public AStarGoal {
 public:
  // Also forgets the last search's preparation.
  void Initialise(GOAPActor* owner, AStarGOAPMap* map, GOAPGoal* goal);
  // Reads the goal's wanted properties and has the map number them and compile the actions
  // (once per search; the root's estimate does it when nobody did before).
  void Prepare();

  // Root: the goal's wanted properties against the live world. Otherwise: the node's action
  // solves what it affects and adds its preconditions. Returns the number of differences.
  float GetHeuristicDistance(Agent* agent, AStarNode* node, bool firstRun) override;
  // Copies from's states into to; the cost of to's action (largest float without one).
  float GetActualCost(AStarNode* from, AStarNode* to) override;
  bool IsAStarFinished(AStarNode* node) override;
  bool IsAStarNodePassable(int /*id*/) override { return true; }

  bool IsPlanValid(AStarNode* node);
  // Runs the chain from the final node to the root against the live world: every step's
  // preconditions hold when it starts and the goal holds at the end. The end test alone does
  // not promise this (it checks the chain against the solved requirements, which an action
  // may have assumed rather than found in the world).
  bool HoldsFromLiveState(AStarNode* finalNode);
  // Whether the goal holds in a state of the search (the goal's own test on that picture).
  bool SatisfiedBy(const PlanState& state);
  // The goal's wanted properties in the last search's ids. Like the end test, the searches take
  // them as necessary: a state missing one of them does not meet the goal.
  const PlanState& WantedIds() const { return m_WantedIds; }
  // Keys wanted by goalState and unknown to currentState take the live world's property.
  void MergeStates(PlanState& currentState, const PlanState& goalState) const;

  GOAPActor* Owner = nullptr;
  GOAPGoal* Goal = nullptr;
  AStarGOAPMap* Map = nullptr;

 private:
  WorldState m_Wanted;   // the goal's properties; the search's ids point into it
  WorldState m_Scratch;  // the end test's picture handed to the goal
  PlanState m_WantedIds;
  bool m_Prepared = false;
};

}  // namespace sk
