/*
 * Connects two sliders, the stored volume levels and the audio mixer. Start carries stored levels
 * to the sliders and the mixer, Update carries slider movement back to the store, and messages
 * carry a new level to the mixer.
 */
#include "audio/mixer_volume.h"

#include "audio/stored_volume.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/ui_slider.h"

namespace sk {
namespace {
const MessageId kSetMusicLvl = Intern("SetMusicLvl");
const MessageId kSetSfxLvl = Intern("SetSfxLvl");

// An argument of another kind counts as 0, which in decibels means unchanged gain, not silence.
float ArgValue(const MessageArg& arg) {
  switch (arg.kind) {
    case MessageArg::E_Kind::Float:
      return arg.f;
    case MessageArg::E_Kind::Int:
      return static_cast<float>(arg.i);
    default:
      return 0;
  }
}

// Stores a slider's level when it moved since the last store.
void StoreIfMoved(const UiSlider* slider, float& last, std::string_view key) {
  if (!slider) return;
  // NaN equals nothing, so the first call with a slider gets past this test and stores. Later
  // calls write only after a change, however small.
  if (slider->value == last) return;
  last = slider->value;
  StoredVolume::Write(key, last);
}
}  // namespace

AudioMixer* MixerVolume::masterMixer() {
  Engine* e = Engine::Current();
  // Null when no engine is current; both setters then do nothing.
  return e ? &e->System<AudioMixer>() : nullptr;
}

void MixerVolume::Start() {
  float music = StoredVolume::Read(StoredVolume::kMusicKey);
  float sfx = StoredVolume::Read(StoredVolume::kSfxKey);
  if (UiSlider* s = musicSlider.Get()) s->SetValue(music);
  if (UiSlider* s = sfxSlider.Get()) s->SetValue(sfx);
  // The sliders notify only when their value changes: the mixer takes the stored levels anyway.
  SetMusicLvl(music);
  SetSfxLvl(sfx);
}

void MixerVolume::Update() {
  StoreIfMoved(musicSlider.Get(), lastMusicValue, StoredVolume::kMusicKey);
  StoreIfMoved(sfxSlider.Get(), lastSfxValue, StoredVolume::kSfxKey);
}

void MixerVolume::HandleMessage(MessageId id, const MessageArg& arg) {
  if (id == kSetMusicLvl)
    SetMusicLvl(ArgValue(arg));
  else if (id == kSetSfxLvl)
    SetSfxLvl(ArgValue(arg));
}

void MixerVolume::SetMusicLvl(float db) {
  if (AudioMixer* mixer = masterMixer()) mixer->SetFloat("Music", db);
}

void MixerVolume::SetSfxLvl(float db) {
  if (AudioMixer* mixer = masterMixer()) mixer->SetFloat("Sfx", db);
}

}  // namespace sk
