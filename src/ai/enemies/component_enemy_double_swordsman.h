#pragma once
// The two-sword fighter: chained two-sword strokes and the berserk whirl; no block.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemyDoubleSwordsman : public ComponentEnemy {
 public:
  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;
};

}  // namespace sk
