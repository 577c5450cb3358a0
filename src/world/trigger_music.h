#pragma once
// A volume that cross-fades the level music when the hero's character controller walks in. It
// stays active: walking in again fades to the same music again.
#include "platform/component.h"

namespace sk {

class SoundClip;

class TriggerMusic : public Component {
 public:
  const SoundClip* Music = nullptr;
  float FadeOutTime = 0.4f;
  float FadeInTime = 0.4f;
  float Volume = 1;

  void OnTriggerEnter(Collider& other) override;
  void Disable();
};

}  // namespace sk
