#pragma once
// A melee or bow attack. Reset clears the progress flags, the target, the record and the type;
// AttackDir keeps its last value.
#include <string>

#include "core/actor_enums.h"
#include "core/agent_action.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;
class AnimAttackData;

class AgentActionAttack final : public AgentAction {
 public:
  AgentActionAttack() : AgentAction(E_Type::E_ATTACK) {}
  // "HumanActionAttack <target name or no target> <AttackType> <Status>".
  std::string ToString() const override;
  void Reset() override {
    Hit = false;
    AttackPhaseDone = false;
    Target.Reset();
    Data = nullptr;
    AttackType = E_AttackType::None;
  }

  Handle<Agent> Target;  // may be none
  const AnimAttackData* Data = nullptr;  // the attack step to play; null: the clip table's first attack for AttackType
  E_AttackType AttackType = E_AttackType::X;
  Vec3 AttackDir;  // direction to face when there is no target
  bool Hit = false;  // the hit moment has passed and damage was dealt
  bool AttackPhaseDone = false;  // the attack can be chained or abandoned
};

}  // namespace sk
