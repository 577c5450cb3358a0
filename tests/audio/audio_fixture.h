#pragma once
// An engine with the audio components registered and a few made-up clips in its sound cache, so
// tests know exactly what each path holds.
#include <memory>
#include <vector>

#include "audio/game_audio_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_clip.h"
#include "support/engine_fixture.h"

namespace sk::test {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    RegisterAudioComponents();
    RegisterGameAudioComponents();
  }
  // A short silent clip registered under `path`.
  const SoundClip* AddClip(const char* path, float seconds = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(8000 * seconds), 0.0f);
    return Mixer().Sounds().Add(path, std::make_unique<SoundClip>(path, 1, 8000, std::move(samples)));
  }
  AudioMixer& Mixer() { return engine->System<AudioMixer>(); }
};

}  // namespace sk::test
