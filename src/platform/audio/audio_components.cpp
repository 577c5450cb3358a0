/*
 * Describes the audio components to the registry, pairing each field name used in scene files with
 * the member it fills.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_field.h"
#include "platform/component_registry.h"

namespace sk {

void RegisterAudioComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  // Names go by position: "Music" is 0 and "Sfx" is 1, as in E_AudioGroup, so keep both in the
  // same order.
  r.RegisterEnum<E_AudioGroup>({"Music", "Sfx"});
  r.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("group", &AudioSource::group)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance);
  // The listener has no fields to load; its node's placement is what matters.
  r.Register<AudioListener>("AudioListener");
}

}  // namespace sk
