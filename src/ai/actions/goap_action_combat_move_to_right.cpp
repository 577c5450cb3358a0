/*
 * Side-steps right through the shared SendStrafe, with MoveToRight as the effect it declares.
 */
#include "ai/actions/goap_actions.h"

namespace sk {

void GOAPActionCombatMoveToRight::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::MoveToRight, true);
  SetPlanning(2, 0, true);
}

void GOAPActionCombatMoveToRight::Activate() { SendStrafe(E_MoveType::StrafeRight); }

}  // namespace sk
