#pragma once
// A damaging area (fire, spikes): while the hero stands inside its box it loses Damage every
// NextDamageDelay seconds and is pushed backwards. Checked once per frame against the box in the
// object's own space.
#include <vector>

#include "platform/component.h"
#include "platform/math3d.h"

namespace sk {

class AudioSource;
class SceneNode;
class SoundClip;

class ObjectDamage : public Component {
 public:
  float Damage = 10;
  float NextDamageDelay = 1;
  float Impuls = 0;
  Vec3 Size{1, 1, 1};  // the box, in local space, centred on the origin
  std::vector<const SoundClip*> SoundHit;
  float SoundRange = 2;
  SceneNode* Transform = nullptr;
  AudioSource* Audio = nullptr;
  float TestTime = 0;  // level time before which no further damage is dealt

  // The box as the half extents of Size.
  Vec3 Bounds() const { return Size * 0.5f; }
  bool Contains(Vec3 worldPoint) const;

  void Awake() override;
  void Update() override;
};

}  // namespace sk
