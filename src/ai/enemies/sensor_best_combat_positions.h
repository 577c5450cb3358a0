#pragma once
// Settings for choosing a fighting spot around the target, kept with the enemy templates that
// carry them, and a ground probe. Nothing in the game reads these fields or calls the probe yet;
// the component has no per-step work.
#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

class SensorBestCombatPositions : public Component {
 public:
  float MinRange = 3;
  float MaxRange = 7;
  float MaxAngle = 0;
  Vec3 LastEnemyPos;

  // Whether there is walkable ground (layer 10) under point: a ray straight down from 1 m above
  // it, 5 m long.
  static bool IsGroundThere(Vec3 point);
};

}  // namespace sk
