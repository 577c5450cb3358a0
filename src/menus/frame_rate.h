#pragma once
// The 60 fps mode and the on-screen frame counter, both stored as strings: "FrameRateMode"
// "AtmisFps" (60 fps target) or "OtuzFps" (platform default), "FpsCounter" "Acik" or "Kapali".
// While the counter canvas is shown its label reads "<fps> FPS" from the unscaled frame time.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class UiToggle;

class FrameRate : public Component {
 public:
  ComponentRef<UiToggle> fpsModeToggle;
  ComponentRef<UiToggle> fpsCounterToggle;
  NodeHandle counterCanvas;  // shown while the counter is on
  NodeHandle counterLabel;
  int frameRate = 0;         // last measured

  static constexpr int kFastFrameRate = 60;

  void Awake() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void SetFpsModeOn(bool on);
  void FpsCounter(bool on);
};

}  // namespace sk
