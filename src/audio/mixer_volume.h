#pragma once
// MixerVolume: the audio settings screen. Its two sliders hold the music and effects levels in
// decibels (set their range to StoredVolume::kMinDb .. kMaxDb); when the screen starts they show
// the stored levels and the mixer takes them, every frame a level that moved is stored, and the
// sliders' change messages "SetMusicLvl" / "SetSfxLvl" (a float) set the mixer groups "Music" and
// "Sfx" at once.
#include <limits>

#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioMixer;
class UiSlider;

class MixerVolume : public Component {
 public:
  ComponentRef<UiSlider> musicSlider;
  ComponentRef<UiSlider> sfxSlider;
  // The levels last stored (NaN: none yet, so the first frame stores what the sliders show).
  float lastMusicValue = std::numeric_limits<float>::quiet_NaN();
  float lastSfxValue = std::numeric_limits<float>::quiet_NaN();

  void Start() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void SetMusicLvl(float db);
  void SetSfxLvl(float db);

 private:
  static AudioMixer* masterMixer();
};

}  // namespace sk
