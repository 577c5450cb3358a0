/*
 * Declares the planner action made under E_GOAPAction::weaponShow; it overrides only set-up, start
 * and end, leaving the rest to GOAPActionCommon.
 */
#pragma once
// Draw the weapon.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionWeaponShow final : public GOAPActionCommon {
 public:
  explicit GOAPActionWeaponShow(Agent* owner) : GOAPActionCommon(E_GOAPAction::weaponShow, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
