#pragma once
// Plays the audio source of its node `delay` seconds after the scene starts (the source's own
// delayed play, so the wait runs in audio time and a paused game does not hold it).
#include "platform/component.h"

namespace sk {

class AudioTimer : public Component {
 public:
  float delay = 0;
  void Start() override;
};

}  // namespace sk
