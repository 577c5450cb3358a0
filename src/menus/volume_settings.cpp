/*
 * Carries the two volume levels between the key-value store, the sliders and the audio mixer.
 * Start reads the stored levels and pushes them to sliders and mixer; slider messages then come
 * back through HandleMessage to the setters, which store and apply them. An engine must be current
 * for all of this.
 */
#include "menus/volume_settings.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/render/ui_slider.h"

namespace sk {
namespace {

// Without a store the level is 0 dB, the same as when nothing is stored.
float StoredDb(const char* key) {
  KeyValueStore* s = Engine::Current()->Store();
  return s ? s->ReadFloat(key, 0, VolumeSettings::kMinDb, VolumeSettings::kMaxDb) : 0.0f;
}

void ApplyDb(const char* parameter, float db) { Engine::Current()->System<AudioMixer>().SetFloat(parameter, db); }

}  // namespace

void VolumeSettings::ApplyStoredVolumes() {
  ApplyDb("Music", StoredDb("MusicVolume"));
  ApplyDb("Sfx", StoredDb("SFXVolume"));
}

void VolumeSettings::Start() {
  musicLevel = StoredDb("MusicVolume");
  sfxLevel = StoredDb("SFXVolume");
  for (UiSlider* s : {musicSlider.Get(), sfxSlider.Get()}) {
    // A slider not linked in the scene is skipped; its level still reaches the mixer.
    if (!s) continue;
    s->minValue = kMinDb;
    s->maxValue = kMaxDb;
  }
  if (UiSlider* s = musicSlider.Get()) s->value = musicLevel;
  if (UiSlider* s = sfxSlider.Get()) s->value = sfxLevel;
  ApplyDb("Music", musicLevel);
  ApplyDb("Sfx", sfxLevel);
}

void VolumeSettings::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageId kMusic = Intern("SetMusicLvl"), kSfx = Intern("SetSfxLvl");
  // Messages without a float are dropped before the name is compared.
  if (arg.kind != MessageArg::E_Kind::Float) return;
  if (id == kMusic) SetMusicLvl(arg.f);
  else if (id == kSfx) SetSfxLvl(arg.f);
}

void VolumeSettings::SetMusicLvl(float db) {
  // Keeps the level in range before it is stored or applied: 6 becomes 0 and -100 becomes -80.
  musicLevel = Clamp(db, kMinDb, kMaxDb);
  if (KeyValueStore* s = Engine::Current()->Store()) s->SetFloat("MusicVolume", musicLevel);
  ApplyDb("Music", musicLevel);
}

void VolumeSettings::SetSfxLvl(float db) {
  sfxLevel = Clamp(db, kMinDb, kMaxDb);
  if (KeyValueStore* s = Engine::Current()->Store()) s->SetFloat("SFXVolume", sfxLevel);
  ApplyDb("Sfx", sfxLevel);
}

}  // namespace sk
