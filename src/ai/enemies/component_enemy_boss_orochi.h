#pragma once
// The boss: leaves the pool armed, opens with its taunt-and-blow, answers hits with its
// three-hit counter, never side-steps and cannot be knocked down by its planner. Its footsteps
// are its own: after the frame's updates, a step sound at a cadence set by its walk or run.
#include "ai/enemies/component_enemy.h"

namespace sk {

class ComponentEnemyBossOrochi : public ComponentEnemy {
 public:
  float StepTime = 0;  // level clock of the next footstep sound

  std::span<const E_GOAPAction> Actions() const override;
  std::span<const E_GOAPGoals> Goals() const override;

  void LateUpdate() override;
  void OnAgentActivate(SceneNode* spawn) override;

 protected:
  bool SpawnsWithWeaponInHands() const override { return true; }
};

}  // namespace sk
