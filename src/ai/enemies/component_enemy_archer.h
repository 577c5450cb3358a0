#pragma once
// The bowman: draws its bow once and keeps it (no calm goal). Its moods are its own: fear rises
// while the target is close, rage every step while it has one, a full modifier per physics step
// (not scaled by time); injuries and attacks step them.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemyArcher : public ComponentEnemy {
 public:
  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;

  // Fear rises only while the target is nearer than this, in metres.
  static constexpr float kFearDistance = 3.5f;

 protected:
  void UpdateCombatValues() override;
  void ReactToAction(const AgentAction& a) override;
};

}  // namespace sk
