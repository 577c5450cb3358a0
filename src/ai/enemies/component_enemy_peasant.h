#pragma once
// The peasant: strikes once, never blocks; its moods follow its own reaction rule (fear from
// injuries, calm after an attack or a step back) on top of the blackboard's rise over time.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemyPeasant : public ComponentEnemy {
 public:
  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;

 protected:
  void ReactToAction(const AgentAction& a) override;
};

}  // namespace sk
