#pragma once
// Stagger from a blow. Nothing is reset: a spare keeps the Impuls of its previous use until its
// creator overwrites it.
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class AgentActionInjury final : public AgentAction {
 public:
  AgentActionInjury() : AgentAction(E_Type::E_INJURY) {}

  Handle<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls;
};

}  // namespace sk
