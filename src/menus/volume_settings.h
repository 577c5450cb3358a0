#pragma once
// The audio screen's two sliders, in decibels (-80 silent to 0 unity): when the screen starts
// they show the stored "MusicVolume" and "SFXVolume" (0 dB when nothing is stored) and the mixer
// groups "Music" and "Sfx" take those levels; every change is stored and applied at once.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class UiSlider;

class VolumeSettings : public Component {
 public:
  ComponentRef<UiSlider> musicSlider, sfxSlider;
  float musicLevel = 0, sfxLevel = 0;

  static constexpr float kMinDb = -80, kMaxDb = 0;

  void Start() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void SetMusicLvl(float db);
  void SetSfxLvl(float db);

  // Puts the stored levels on the mixer (game start-up, before any screen is opened).
  static void ApplyStoredVolumes();
};

}  // namespace sk
