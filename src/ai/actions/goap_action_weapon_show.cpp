/*
 * Draws the weapon with the same kind of agent action as GOAPActionWeaponHide, but with Show true;
 * WeaponState becomes Ready first, and E_WEAPON_IN_HANDS is written true only in Deactivate.
 */
#include "ai/actions/goap_actions.h"

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_weapon_show.h"

namespace sk {

void GOAPActionWeaponShow::InitAction() {
  Eff(E_PropKey::E_WEAPON_IN_HANDS, true);
  SetPlanning(1, 90, false);
}

void GOAPActionWeaponShow::Activate() {
  Board().WeaponState = E_WeaponState::Ready;
  auto* a = Take<AgentActionWeaponShow>(AgentActionFactory::E_Type::E_WEAPON_SHOW);
  if (a) a->Show = true;
  Action = a;
  Send(a);
}

void GOAPActionWeaponShow::Deactivate() { WSWrite(E_PropKey::E_WEAPON_IN_HANDS, true); }

}  // namespace sk
