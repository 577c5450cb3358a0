/*
 * Moves the current height towards the chosen mood's offset at a constant rate.
 */
#include "player/camera_target_attributes.h"

#include <cmath>

#include "platform/game_time.h"

namespace sk {

void CameraTargetAttributes::Update() {
  float want = HeightOffsets[static_cast<int>(HeightType)];
  float step = HieghtSpeed * Time::DeltaTime();
  float d = want - CurrentHeightOffset;
  // Lands exactly on the goal when within one step, so the height cannot swing around it. At speed
  // 1, going from 11 to 9 takes 2 s.
  CurrentHeightOffset = std::fabs(d) <= step ? want : CurrentHeightOffset + (d > 0 ? step : -step);
}

}  // namespace sk
