#pragma once
// Stagger from a blow, and (agent_action_death.h) death from one: both carry the blow that
// caused them. Nothing is reset: a spare keeps the fields of its previous use until its creator
// overwrites them (the creator copies every field from the blackboard).
#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

// The blow an injury or a death answers.
class AgentActionFromBlow : public AgentAction {
 public:
  using AgentAction::AgentAction;

  Handle<Agent> Attacker;
  E_WeaponType FromWeapon = E_WeaponType::Katana;
  E_DamageType DamageType = E_DamageType::Front;
  Vec3 Impuls;
};

class AgentActionInjury final : public AgentActionFromBlow {
 public:
  AgentActionInjury() : AgentActionFromBlow(E_Type::E_INJURY) {}
};

}  // namespace sk
