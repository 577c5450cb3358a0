#pragma once
// Die. Nothing is reset: the creator copies every field from the blackboard.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class AgentActionDeath final : public AgentAction {
 public:
  AgentActionDeath() : AgentAction(E_Type::E_DEATH) {}

  Handle<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls;
};

}  // namespace sk
