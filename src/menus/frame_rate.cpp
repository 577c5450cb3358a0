/*
 * Applies the stored frame rate mode and counter setting, and keeps the counter's label current.
 * Awake brings the target rate, the canvas and the toggles in line with the store. Later changes
 * arrive as messages with a bool, and each setter applies its change before storing it, so it
 * takes effect even without a store.
 */
#include "menus/frame_rate.h"

#include <cmath>
#include <cstdio>

#include "menus/menu_nodes.h"
#include "menus/quality_settings.h"
#include "platform/game_time.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/ui_toggle.h"

namespace sk {
namespace {
KeyValueStore* Store() { return Engine::Current()->Store(); }
// Reflecting the stored state must not echo back as a change.
void SetToggleQuietly(UiToggle* t, bool on) {
  if (t) t->isOn = on;
}
}  // namespace

void FrameRate::Awake() {
  KeyValueStore* s = Store();
  if (!s) return;
  if (UiToggle* t = fpsModeToggle.Get(); t && t->isOn) s->SetString("FrameRateMode", "AtmisFps");
  // An empty result matches neither branch below, leaving the target rate and the toggle as they
  // are.
  std::string mode = s->ReadChoice("FrameRateMode", "", {"AtmisFps", "OtuzFps"});
  if (mode == "AtmisFps") {
    QualitySettings::Of().targetFrameRate = kFastFrameRate;
    SetToggleQuietly(fpsModeToggle.Get(), true);
    LogInfo("60 Fps Mode Activated");
  } else if (mode == "OtuzFps") {
    LogInfo("30 Fps Mode Activated");
    QualitySettings::Of().targetFrameRate = -1;
    SetToggleQuietly(fpsModeToggle.Get(), false);
  }
  std::string counter = s->ReadChoice("FpsCounter", "", {"Acik", "Kapali"});
  if (counter == "Acik") {
    ShowNode(counterCanvas, true);
    SetToggleQuietly(fpsCounterToggle.Get(), true);
  } else if (counter == "Kapali") {
    ShowNode(counterCanvas, false);
    SetToggleQuietly(fpsCounterToggle.Get(), false);
  }
}

void FrameRate::Update() {
  SceneNode* canvas = counterCanvas.Get();
  // A hidden counter costs no measuring or text work.
  if (!canvas || !canvas->ActiveInHierarchy()) return;
  float dt = Time::UnscaledDeltaTime();
  // Guards the division below against a frame without elapsed time.
  if (dt <= 0) return;
  // Rounds down: a frame of 0.017 s gives 58.8, shown as 58.
  frameRate = static_cast<int>(std::floor(1.0f / dt));
  char text[24];
  std::snprintf(text, sizeof text, "%d FPS", frameRate);
  SetNodeText(counterLabel, text);
}

void FrameRate::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageId kMode = Intern("SetFpsModeOn"), kCounter = Intern("FpsCounter");
  // Both messages carry the new toggle state, so one without a bool is ignored.
  if (arg.kind != MessageArg::E_Kind::Bool) return;
  if (id == kMode) SetFpsModeOn(arg.b);
  else if (id == kCounter) FpsCounter(arg.b);
}

void FrameRate::SetFpsModeOn(bool on) {
  QualitySettings::Of().targetFrameRate = on ? kFastFrameRate : -1;
  if (KeyValueStore* s = Store()) {
    s->SetString("FrameRateMode", on ? "AtmisFps" : "OtuzFps");
    s->RequestSavePoint();
  }
}

void FrameRate::FpsCounter(bool on) {
  ShowNode(counterCanvas, on);
  if (KeyValueStore* s = Store()) {
    s->SetString("FpsCounter", on ? "Acik" : "Kapali");
    s->RequestSavePoint();
  }
}

}  // namespace sk
