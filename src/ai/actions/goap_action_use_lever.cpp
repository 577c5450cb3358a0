/*
 * Sends a use-lever action for the blackboard's interaction and holds the actor stopped until
 * Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_use_lever.h"

namespace sk {

void GOAPActionUseLever::InitAction() {
  // The plan must first reach the spot and put the weapon away, effects that GOAPActionGoTo and
  // GOAPActionWeaponHide offer.
  Pre(E_PropKey::E_AT_TARGET_POS, true);
  Pre(E_PropKey::E_WEAPON_IN_HANDS, false);
  Eff(E_PropKey::E_USE_WORLD_OBJECT, false);
  SetPlanning(2, 0, false);
}

void GOAPActionUseLever::Activate() {
  auto* a = Take<AgentActionUseLever>(AgentActionFactory::E_Type::E_USE_LEVER);
  if (a) {
    a->Interaction = Board().Interaction;
    a->InterObj = Board().InteractionObject;
  }
  Action = a;
  Send(a);
  Board().SetStop(true);
}

void GOAPActionUseLever::Deactivate() {
  Board().SetStop(false);
  WSWrite(E_PropKey::E_USE_WORLD_OBJECT, false);
  WSWrite(E_PropKey::E_AT_TARGET_POS, true);
}

}  // namespace sk
