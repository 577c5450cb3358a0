#pragma once
// On the hero: a camera height that eases towards the offset of the current mood (calm, enemies
// far, enemies near) at HieghtSpeed units per second, plus look-ahead settings. The follow rig
// does not read them; they are kept for level scripts that tune a view by the fight's state.
#include <cstdint>

#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

class CameraTargetAttributes : public Component {
 public:
  enum class E_HeightType : uint8_t { E_CALM, E_ENEMIES_ARE_FAR, E_ENEMIES_ARE_NEAR };

  E_HeightType HeightType = E_HeightType::E_CALM;
  float HeightOffsets[3] = {11, 9, 7};
  float CurrentHeightOffset = 11;
  float HieghtSpeed = 1;
  float DistanceModifier = 1;
  float VelocityLookAhead = 0.15f;
  Vec2 MaxLookAhead{3, 3};

  void ReSpawn() { HeightType = E_HeightType::E_CALM; }
  void Update() override;
};

}  // namespace sk
