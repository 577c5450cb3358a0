#pragma once
// A search node of the planner: the action it stands for (NodeID, -1 for the root) and the pair
// of states of the regressive search, in id form (see PlanPropTable): what must still be made
// true, and what the present world or an already planned action gives for the same keys.
#include "ai/astar_node.h"
#include "ai/plan_prop_table.h"

namespace sk {

class AStarGOAPNode : public AStarNode {
 public:
  void Clear(int16_t id) {
    AStarNode::Clear(id);
    CurrentState.set = 0;
    GoalState.set = 0;
  }

  PlanState CurrentState;
  PlanState GoalState;
};

}  // namespace sk
