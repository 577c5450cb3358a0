#pragma once
// A blow caught by the guard. Reset clears BreakBlock only.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"

namespace sk {

class Agent;

class AgentActionDamageBlocked final : public AgentAction {
 public:
  AgentActionDamageBlocked() : AgentAction(E_Type::E_DAMAGE_BLOCKED) {}
  void Reset() override {
    BreakBlock = false;
  }

  Handle<Agent> Attacker;
  E_WeaponType AttackerWeapon = E_WeaponType::Katana;
  bool BreakBlock = false;  // the guard was broken
};

}  // namespace sk
