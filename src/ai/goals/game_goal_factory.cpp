/*
 * Turns a goal kind into a ready goal in two stages. The switch picks the class and constructs it
 * for the agent, then the shared tail sets the kind and owner and lets the goal initialise itself.
 * A kind without a case leaves before the tail, so nothing is ever set through a null pointer.
 */
#include "ai/goals/game_goal_factory.h"

#include "ai/goals/goap_goals.h"

namespace sk {

// Each call builds a new goal, which the caller owns; goals are not shared between agents.
std::unique_ptr<GOAPGoal> CreateGameGoal(E_GOAPGoals type, Agent* agent) {
  std::unique_ptr<GOAPGoal> goal;
  switch (type) {
    case E_GOAPGoals::E_ORDER_ATTACK: goal = std::make_unique<GOAPGoalOrderAttack>(agent); break;
    case E_GOAPGoals::E_ORDER_DODGE: goal = std::make_unique<GOAPGoalOrderDodge>(agent); break;
    // Ordered use and E_USE_WORLD_OBJECT below are separate kinds with separate classes, as are
    // ordered and plain dodge.
    case E_GOAPGoals::E_ORDER_USE: goal = std::make_unique<GOAPGoalOrderUseWorldObject>(agent); break;
    case E_GOAPGoals::E_GOTO: goal = std::make_unique<GOAPGoalGoTo>(agent); break;
    case E_GOAPGoals::E_COMBAT_MOVE_LEFT: goal = std::make_unique<GOAPGoalCombatMoveToLeft>(agent); break;
    case E_GOAPGoals::E_COMBAT_MOVE_RIGHT: goal = std::make_unique<GOAPGoalCombatMoveToRight>(agent); break;
    case E_GOAPGoals::E_COMBAT_MOVE_FORWARD: goal = std::make_unique<GOAPGoalCombatMoveForward>(agent); break;
    case E_GOAPGoals::E_COMBAT_MOVE_BACKWARD: goal = std::make_unique<GOAPGoalCombatMoveBackward>(agent); break;
    case E_GOAPGoals::E_LOOK_AT_TARGET: goal = std::make_unique<GOAPGoalLookAtTarget>(agent); break;
    case E_GOAPGoals::E_KILL_TARGET: goal = std::make_unique<GOAPGoalKillTarget>(agent); break;
    case E_GOAPGoals::E_DODGE: goal = std::make_unique<GOAPGoalDodge>(agent); break;
    case E_GOAPGoals::E_DO_BLOCK: goal = std::make_unique<GOAPGoalDoBlock>(agent); break;
    case E_GOAPGoals::E_ALERT: goal = std::make_unique<GOAPGoalAlert>(agent); break;
    case E_GOAPGoals::E_CALM: goal = std::make_unique<GOAPGoalCalm>(agent); break;
    case E_GOAPGoals::E_USE_WORLD_OBJECT: goal = std::make_unique<GOAPGoalUseWorldObject>(agent); break;
    case E_GOAPGoals::E_PLAY_ANIM: goal = std::make_unique<GOAPGoalPlayAnim>(agent); break;
    case E_GOAPGoals::E_IDLE_ANIM: goal = std::make_unique<GOAPGoalIdleAction>(agent); break;
    case E_GOAPGoals::E_REACT_TO_DAMAGE: goal = std::make_unique<GOAPGoalReactToDamage>(agent); break;
    case E_GOAPGoals::E_TELEPORT: goal = std::make_unique<GOAPGoalTeleport>(agent); break;
    // GameGoalManager::AddGoal passes this null on to its manager as it is, so a new kind needs a
    // case here before it can be made.
    default: return nullptr;
  }
  goal->GoalType = type;
  goal->Owner = agent;
  // Runs last, when kind and owner are in place. The call goes to the finished object, so it
  // reaches the class's own override: GOAPGoalAlert, for one, fills in its wanted world state
  // there.
  goal->InitGoal();
  return goal;
}

}  // namespace sk
