/*
 * Side-steps left through the shared SendStrafe, with MoveToLeft as the effect it declares.
 */
#include "ai/actions/goap_actions.h"

namespace sk {

void GOAPActionCombatMoveToLeft::InitAction() {
  Pre(E_PropKey::E_WEAPON_IN_HANDS, true);
  Eff(E_PropKey::MoveToLeft, true);
  SetPlanning(2, 0, true);
}

void GOAPActionCombatMoveToLeft::Activate() { SendStrafe(E_MoveType::StrafeLeft); }

}  // namespace sk
