/*
 * Declares a planner action with no context check of its own; validity and completion come from
 * GOAPActionCommon.
 */
#pragma once
// Sheathe the weapon.
#include "ai/actions/goap_action_common.h"

namespace sk {

class GOAPActionWeaponHide final : public GOAPActionCommon {
 public:
  explicit GOAPActionWeaponHide(Agent* owner) : GOAPActionCommon(E_GOAPAction::weaponHide, owner) {}

  void InitAction() override;
  void Activate() override;
  void Deactivate() override;
};

}  // namespace sk
