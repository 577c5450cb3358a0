#pragma once
// Draw or sheathe the weapon. Constructed with Show true; nothing is reset.
#include "core/agent_action.h"

namespace sk {

class AgentActionWeaponShow final : public AgentAction {
 public:
  AgentActionWeaponShow() : AgentAction(E_Type::E_WEAPON_SHOW) {}

  bool Show = true;  // true draws the weapon, false sheathes it
};

}  // namespace sk
