/*
 * Ties the game's audio components, and the fields that scene data may set, to their names in the
 * ComponentRegistry.
 */
#include "audio/game_audio_registration.h"

#include "audio/audio_listener_behaviour.h"
#include "audio/audio_timer.h"
#include "audio/check_music_volume.h"
#include "audio/check_sfx_volume.h"
#include "audio/mixer_volume.h"
#include "audio/sound_data_manager.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"

namespace sk {

// The strings are separate from the C++ names: "KnockDownSound" and "FatalitySound" bind members
// that start with a small letter. Renaming a member therefore leaves its registered name as it
// was, while changing a string breaks data that uses the old one.
void RegisterGameAudioComponents() {
  auto& r = ComponentRegistry::Get();
  // ActionMusic and CalmMusic are not listed, because SoundDataManager::Start overwrites them with
  // the clips loaded from the two file names.
  r.Register<SoundDataManager>("SoundDataManager")
      .Field("ControlSounds", &SoundDataManager::ControlSounds)
      .Field("KnockDownSound", &SoundDataManager::knockDownSound)
      .Field("FatalitySound", &SoundDataManager::fatalitySound)
      .Field("KatanaOnSound", &SoundDataManager::KatanaOnSound)
      .Field("KatanaOffSound", &SoundDataManager::KatanaOffSound)
      .Field("ShopBuyHealth", &SoundDataManager::ShopBuyHealth)
      .Field("ShopBuySword", &SoundDataManager::ShopBuySword)
      .Field("ShopBuyCombo", &SoundDataManager::ShopBuyCombo)
      .Field("ActionFilename", &SoundDataManager::ActionFilename)
      .Field("ActionMusicFadeOutTime", &SoundDataManager::ActionMusicFadeOutTime)
      .Field("ActionMusicFadeInTime", &SoundDataManager::ActionMusicFadeInTime)
      .Field("ActionMusicVolume", &SoundDataManager::ActionMusicVolume)
      .Field("CalmFilename", &SoundDataManager::CalmFilename)
      .Field("CalmMusicFadeOutTime", &SoundDataManager::CalmMusicFadeOutTime)
      .Field("CalmMusicFadeInTime", &SoundDataManager::CalmMusicFadeInTime)
      .Field("CalmMusicVolume", &SoundDataManager::CalmMusicVolume);
  // Only the slider references are registered; the last stored levels are run-time state that must
  // begin as NaN.
  r.Register<MixerVolume>("MixerVolume")
      .Field("musicSlider", &MixerVolume::musicSlider)
      .Field("sfxSlider", &MixerVolume::sfxSlider);
  r.Register<CheckMusicVolume>("CheckMusicVolume");
  r.Register<CheckSFXVolume>("CheckSFXVolume");
  r.Register<AudioTimer>("AudioTimer").Field("delay", &AudioTimer::delay);
  r.Register<AudioListenerBehaviour>("AudioListenerBehaviour")
      .Field("cameraTransform", &AudioListenerBehaviour::cameraTransform);
}

}  // namespace sk
