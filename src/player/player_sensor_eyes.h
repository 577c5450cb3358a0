#pragma once
// The hero's alert flag (world-state E_ALERTED), which makes its planner draw or sheathe the
// sword: raised when an enemy of the current zone comes within EyeRange, lowered only when the
// zone has no enemies left. Frozen while no camera sees the hero. Each physics step; no
// allocation.
#include "platform/component.h"

namespace sk {

class Agent;

class PlayerSensorEyes : public Component {
 public:
  sk::Agent* Owner = nullptr;
  float EyeRange = 6;
  float FieldOfView = 120;  // kept with the sensor's settings; no rule reads it

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace sk
