/*
 * Looks a path up in the map and, on first use, resolves, loads and stores its clip. The map holds
 * clips through unique_ptr, so pointers already handed out stay valid as entries are added.
 * LoadSound is the shortcut through the current engine's mixer.
 */
#include "platform/audio/sound_cache.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_decoder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace sk {

const SoundClip* SoundCache::Load(std::string_view path, const Resources& resources) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  std::unique_ptr<SoundClip> clip;
  std::string file = resources.Resolve("sounds", path, ".wav");
  // Tried only when there is no .wav, so a WAV wins over an Ogg file of the same name.
  if (file.empty()) file = resources.Resolve("sounds", path, ".ogg");
  if (file.empty())
    Log("Sound '%.*s' not found (content/sounds/%.*s.wav or .ogg)", static_cast<int>(path.size()), path.data(),
        static_cast<int>(path.size()), path.data());
  else
    clip = LoadSoundFile(file, std::string(path), lengthsOnly_ ? E_SoundDecode::LengthOnly : E_SoundDecode::Samples);
  // An empty clip becomes a miss, so callers need to test only for null.
  if (clip && clip->Empty()) clip.reset();
  // A miss is cached too, so a missing sound is reported once, not every time it is asked for.
  auto& slot = clips_[std::string(path)];
  slot = std::move(clip);
  return slot.get();
}

const SoundClip* SoundCache::Add(std::string_view path, std::unique_ptr<SoundClip> clip) {
  auto& slot = clips_[std::string(path)];
  // A cached miss counts as free and is filled; if a clip is already there, the new one is
  // destroyed and the old one returned.
  if (!slot) slot = std::move(clip);
  return slot.get();
}

const SoundClip* LoadSound(std::string_view path) {
  Engine* engine = Engine::Current();
  if (!engine) {
    Log("LoadSound('%.*s') without an engine", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  return engine->System<AudioMixer>().Sounds().Load(path, engine->Res());
}

}  // namespace sk
