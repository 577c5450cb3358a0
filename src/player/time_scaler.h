#pragma once
// The game's speed: one instance for the whole run (a second one destroys its node), kept
// across scene loads. It sets the engine's time scale to timeScale at start-up and again each
// frame a writer raises updateTimeScale (the pause menu writes 0 and its resume value).
#include "platform/component.h"

namespace sk {

class TimeScaler : public Component {
 public:
  float timeScale = 1.6f;
  bool updateTimeScale = true;

  static TimeScaler* Instance();
  // Asks for a new game speed from the next frame on.
  void SetTimeScale(float scale) {
    timeScale = scale;
    updateTimeScale = true;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace sk
