#pragma once
// The pause menu of a level. Pausing stops game time through the time scaler, takes the hero's
// controls away and swaps the HUD and touch controls for the pause panel; resuming always
// restores newTimeScale (not the speed that ran before). Quitting first puts time back to 1, since
// its wait runs on scaled time, then returns to the main menu. The HUD opens and closes it; on a
// desktop the "Pause" button (Esc) toggles it too, and losing the window's focus, minimising it or
// pulling the pad in use pauses. The last one created is Instance().
#include "hud/i_gui_pause.h"
#include "platform/component.h"

namespace sk {

class paused : public Component, public IGuiPause {
 public:
  float newTimeScale = 1.5f;
  NodeHandle pauseMenuUI, mobileInput, hud;
  NodeHandle settingsMenuUI;  // the settings panel SettingsButton opens in place of the pause panel
  float timer = 2;  // kept for scene data; nothing reads it
  NodeHandle hoverSound, sfxhoversound, clickSound;

  static constexpr float kQuitDelay = 1.1f;

  static paused* Instance() { return s_paused; }

  ~paused() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void Pause() override;
  void Resume() override;
  void ResumeButton() { Resume(); }
  void SettingsButton();
  void SettingsBack();
  void Quit();
  void PlayHover();
  void PlaySFXHover();
  void PlayClick();
  bool IsPaused() const { return paused_; }

 private:
  TimedRoutine QuitRoutine();
  static bool ShopOpen();
  void SetGameSpeed(float scale);
  bool paused_ = false;
  inline static paused* s_paused = nullptr;
};

}  // namespace sk
