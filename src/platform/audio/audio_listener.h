#pragma once
// The ears of the scene, usually on the camera or a node following its rotation. Spatial sources
// are attenuated by their distance to this node and panned across its right axis. The most
// recently enabled listener hears; a second enabled one logs a line.
#include "platform/component.h"

namespace sk {

class AudioMixer;

class AudioListener : public Component {
 public:
  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioMixer* mixer_ = nullptr;
};

}  // namespace sk
