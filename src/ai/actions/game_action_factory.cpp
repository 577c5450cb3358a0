/*
 * Maps an action kind to a newly built action object bound to the given agent. The switch only
 * constructs; the shared finishing step, GOAPActionFactory::Ready, runs after it for the kinds
 * that matched. A kind with no case is logged and answered with null, so callers have to accept a
 * null result. Until then a unique_ptr holds the object, so no path has to free it by hand.
 */
#include "ai/actions/game_action_factory.h"

#include <utility>

#include "ai/actions/goap_actions.h"
#include "ai/goap_action_factory.h"
#include "platform/log.h"

namespace sk {

std::unique_ptr<GOAPAction> CreateGameAction(E_GOAPAction kind, Agent* agent) {
  std::unique_ptr<GOAPAction> action;
  // A new kind needs a case here and its class declared through the includes above; without the
  // case it falls into default and yields null.
  switch (kind) {
    // The break matters in these cases: falling through would replace the object just made with
    // one of the next class.
    case E_GOAPAction::move: action = std::make_unique<GOAPActionMove>(agent); break;
    case E_GOAPAction::gotoPos: action = std::make_unique<GOAPActionGoTo>(agent); break;
    case E_GOAPAction::gotoMeleeRange: action = std::make_unique<GOAPActionGoToMeleeRange>(agent); break;
    case E_GOAPAction::combatMoveForward: action = std::make_unique<GOAPActionCombatMoveForward>(agent); break;
    case E_GOAPAction::combatRunForward: action = std::make_unique<GOAPActionCombatRunForward>(agent); break;
    case E_GOAPAction::combatMoveBackward: action = std::make_unique<GOAPActionCombatMoveBackward>(agent); break;
    case E_GOAPAction::combatRunBackward: action = std::make_unique<GOAPActionCombatRunBackward>(agent); break;
    case E_GOAPAction::combatMoveLeft: action = std::make_unique<GOAPActionCombatMoveToLeft>(agent); break;
    case E_GOAPAction::combatMoveRight: action = std::make_unique<GOAPActionCombatMoveToRight>(agent); break;
    case E_GOAPAction::lookatTarget: action = std::make_unique<GOAPActionLookAtTarget>(agent); break;
    case E_GOAPAction::rollToTarget: action = std::make_unique<GOAPActionRollToTarget>(agent); break;
    case E_GOAPAction::orderDodge: action = std::make_unique<GOAPActioOrderDodge>(agent); break;
    case E_GOAPAction::weaponShow: action = std::make_unique<GOAPActionWeaponShow>(agent); break;
    case E_GOAPAction::weaponHide: action = std::make_unique<GOAPActionWeaponHide>(agent); break;
    case E_GOAPAction::tount: action = std::make_unique<GOAPActionIdleActionTount>(agent); break;
    case E_GOAPAction::playAnim: action = std::make_unique<GOAPActionPlayAnim>(agent); break;
    case E_GOAPAction::useLever: action = std::make_unique<GOAPActionUseLever>(agent); break;
    case E_GOAPAction::teleport: action = std::make_unique<GOAPActionTeleport>(agent); break;
    case E_GOAPAction::attackMeleeOnce: action = std::make_unique<GOAPActionAttackMeleeOnce>(agent); break;
    case E_GOAPAction::attackBow: action = std::make_unique<GOAPActionAttackBow>(agent); break;
    case E_GOAPAction::attackMeleeTwoSwords: action = std::make_unique<GOAPActionAttackMeleeTwoSwords>(agent); break;
    case E_GOAPAction::attackWhirl: action = std::make_unique<GOAPActionAttackWhirl>(agent); break;
    case E_GOAPAction::attackRoll: action = std::make_unique<GOAPActionAttackRoll>(agent); break;
    case E_GOAPAction::attackBerserk: action = std::make_unique<GOAPActionAttackBerserk>(agent); break;
    case E_GOAPAction::attackCounter: action = std::make_unique<GOAPActionAttackCounter>(agent); break;
    // attackBoss builds GOAPActionAttackBossSpecial: enumerator and class names do not always
    // match, so look a class up by its case.
    case E_GOAPAction::attackBoss: action = std::make_unique<GOAPActionAttackBossSpecial>(agent); break;
    case E_GOAPAction::orderAttack: action = std::make_unique<GOAPActionOrderAttack>(agent); break;
    case E_GOAPAction::injury: action = std::make_unique<GOAPActionInjury>(agent); break;
    case E_GOAPAction::injuryOrochi: action = std::make_unique<GOAPActionInjuryOrochi>(agent); break;
    case E_GOAPAction::knockdown: action = std::make_unique<GOAPActionKnockdown>(agent); break;
    case E_GOAPAction::death: action = std::make_unique<GOAPActionDeath>(agent); break;
    case E_GOAPAction::block: action = std::make_unique<GOAPActionBlock>(agent); break;
    // Reached both by enumerators that have no case above and by numbers outside the enumeration;
    // the two differ only in how the log line prints them.
    default:
      // A value outside the enumeration has no name: its number stands in, as an enum's text would.
      if (GOAPActionName(kind)[0] == '?')
        Log("GOAPActionFactory -  unknow state %d", static_cast<int>(kind));
      else
        Log("GOAPActionFactory -  unknow state %s", GOAPActionName(kind));
      // Returning here keeps the empty pointer away from Ready.
      return nullptr;
  }
  // Ready takes over the object and its result is what the caller owns, so the local pointer is
  // empty after the move.
  return GOAPActionFactory::Ready(std::move(action), kind, agent);
}

}  // namespace sk
