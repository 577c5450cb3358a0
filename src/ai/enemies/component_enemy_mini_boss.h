#pragma once
// The mini-boss: leaves the pool armed (it owns no weapon-show action), strikes and rolls at
// its target, never side-steps and cannot be knocked down by its planner.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemyMiniBoss : public ComponentEnemy {
 public:
  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;

 protected:
  bool SpawnsWithWeaponInHands() const override { return true; }
};

}  // namespace sk
