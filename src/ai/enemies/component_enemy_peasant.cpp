/*
 * Gives the peasant its planner lists and turns action reports into mood changes. ReactToAction
 * picks a rule by the action's type and writes Fear and Rage through the blackboard's setters;
 * types without a rule leave both as they were.
 */
#include "ai/enemies/component_enemy_peasant.h"

#include "core/agent.h"
#include "core/agent_actio_combat_move.h"
#include "core/agent_action.h"

namespace sk {

namespace {
constexpr E_GOAPAction kActions[] = {
    E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::combatMoveRight,
    E_GOAPAction::combatMoveLeft,
    E_GOAPAction::combatMoveForward,
    E_GOAPAction::combatMoveBackward,
    E_GOAPAction::combatRunForward,
    E_GOAPAction::combatRunBackward,
    E_GOAPAction::lookatTarget,
    E_GOAPAction::weaponShow,
    E_GOAPAction::weaponHide,
    E_GOAPAction::attackMeleeOnce,
    E_GOAPAction::injury,
    E_GOAPAction::knockdown,
    E_GOAPAction::death,
};
constexpr E_GOAPGoals kGoals[] = {
    E_GOAPGoals::E_COMBAT_MOVE_RIGHT,
    E_GOAPGoals::E_COMBAT_MOVE_LEFT,
    E_GOAPGoals::E_COMBAT_MOVE_FORWARD,
    E_GOAPGoals::E_COMBAT_MOVE_BACKWARD,
    E_GOAPGoals::E_LOOK_AT_TARGET,
    E_GOAPGoals::E_KILL_TARGET,
    E_GOAPGoals::E_ALERT,
    E_GOAPGoals::E_CALM,
    E_GOAPGoals::E_REACT_TO_DAMAGE,
};
}  // namespace

std::span<const E_GOAPAction> ComponentEnemyPeasant::Actions() const { return kActions; }
std::span<const E_GOAPGoals> ComponentEnemyPeasant::Goals() const { return kGoals; }

void ComponentEnemyPeasant::ReactToAction(const AgentAction& a) {
  BlackBoard& bb = Board();
  switch (a.Type) {
    // Modificators are added to the current mood, so a negative one lowers it.
    case AgentAction::E_Type::E_INJURY:
      bb.SetFear(bb.Fear + bb.FearInjuryModificator);
      bb.SetRage(bb.Rage + bb.RageInjuryModificator);
      break;
    case AgentAction::E_Type::E_ATTACK:
      // An attack drops rage straight to its minimum, whatever it had built up to, while fear only
      // shifts from its present value.
      bb.SetRage(bb.RageMin);
      bb.SetFear(bb.Fear + bb.FearAttackModificator);
      break;
    case AgentAction::E_Type::E_COMBAT_MOVE:
      // The type tag is what makes this cast valid, since static_cast checks nothing at run time.
      // Moves in other directions leave fear alone.
      if (static_cast<const AgentActioCombatMove&>(a).MoveType == E_MoveType::Backward) bb.SetFear(bb.FearMin);
      break;
    default:
      break;
  }
}

}  // namespace sk
