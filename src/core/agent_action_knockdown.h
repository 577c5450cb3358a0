#pragma once
// Be knocked down. Nothing is reset.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class AgentActionKnockdown final : public AgentAction {
 public:
  AgentActionKnockdown() : AgentAction(E_Type::E_KNOCKDOWN) {}

  Handle<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  Vec3 Impuls;
  float Time = 0;  // seconds to lie down
};

}  // namespace sk
