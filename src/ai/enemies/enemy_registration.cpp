/*
 * Enters the enemy component classes and the two sensors in the shared ComponentRegistry, each
 * under its class name. The sensors also list the members that can be reached by name.
 */
#include "ai/enemies/enemy_registration.h"

#include "ai/enemies/component_enemy.h"
#include "ai/enemies/sensor_best_combat_positions.h"
#include "ai/enemies/sensor_eyes.h"
#include "platform/component_registry.h"

namespace sk {

void RegisterEnemyComponents() {
  auto& r = ComponentRegistry::Get();
  // The enemy kinds register no fields of their own here.
  r.Register<ComponentEnemySwordsman>("ComponentEnemySwordsman");
  r.Register<ComponentEnemyPeasant>("ComponentEnemyPeasant");
  r.Register<ComponentEnemyDoubleSwordsman>("ComponentEnemyDoubleSwordsman");
  r.Register<ComponentEnemyArcher>("ComponentEnemyArcher");
  r.Register<ComponentEnemyMiniBoss>("ComponentEnemyMiniBoss");
  r.Register<ComponentEnemyBossOrochi>("ComponentEnemyBossOrochi");
  // SightBlockMask is not listed, so it keeps its in-class default unless code changes it. A
  // renamed member needs its string checked too.
  r.Register<SensorEyes>("SensorEyes")
      .Field("EyeRange", &SensorEyes::EyeRange)
      .Field("FieldOfView", &SensorEyes::FieldOfView)
      .Field("LineOfSight", &SensorEyes::LineOfSight);
  r.Register<SensorBestCombatPositions>("SensorBestCombatPositions")
      .Field("MinRange", &SensorBestCombatPositions::MinRange)
      .Field("MaxRange", &SensorBestCombatPositions::MaxRange)
      .Field("MaxAngle", &SensorBestCombatPositions::MaxAngle)
      .Field("LastEnemyPos", &SensorBestCombatPositions::LastEnemyPos);
}

}  // namespace sk
