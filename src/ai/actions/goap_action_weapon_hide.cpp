/*
 * Sends a weapon-show agent action with Show false. WeaponState changes at once, but
 * E_WEAPON_IN_HANDS is written false only in Deactivate, so the two can differ while the action
 * runs.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_weapon_show.h"

namespace sk {

void GOAPActionWeaponHide::InitAction() {
  Eff(E_PropKey::E_WEAPON_IN_HANDS, false);
  SetPlanning(1, 0, false);
}

void GOAPActionWeaponHide::Activate() {
  Board().WeaponState = E_WeaponState::NotInHands;
  auto* a = Take<AgentActionWeaponShow>(AgentActionFactory::E_Type::E_WEAPON_SHOW);
  if (a) a->Show = false;
  Action = a;
  Send(a);
}

void GOAPActionWeaponHide::Deactivate() { WSWrite(E_PropKey::E_WEAPON_IN_HANDS, false); }

}  // namespace sk
