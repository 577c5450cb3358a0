#pragma once
// The common swordsman: side-steps, blocks and counters, sheathes its sword when calm.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemySwordsman : public ComponentEnemy {
 public:
  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;
};

}  // namespace sk
