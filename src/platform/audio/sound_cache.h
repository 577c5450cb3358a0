#pragma once
// Sounds by resource path: "Music/action1" is content/sounds/Music/action1.wav, or .ogg, found in
// the source content first and in the build's generated content second (Resources::Resolve).
// Each path is decoded once; clips (and misses) stay cached for the life of the cache, which the
// AudioMixer owns, so voices can point at clips without owning them. Loading decodes a WAV file
// whole and keeps an Ogg file encoded (its voices decode it as they play): do it when a scene
// starts, not every frame. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/sound_clip.h"

namespace sk {

class Resources;

class SoundCache {
 public:
  // The clip for a path, or null (one log line per path) when it is missing or not a sound.
  const SoundClip* Load(std::string_view path, const Resources& resources);
  // Adds a clip made in code under a path (tests, generated sounds); replaces nothing.
  const SoundClip* Add(std::string_view path, std::unique_ptr<SoundClip> clip);
  size_t Count() const { return clips_.size(); }
  // Where nothing will ever listen (a headless run without a capture): files are read for their
  // length only, and clips play silence. Set before the first load; clips already cached stay.
  void SetLengthsOnly(bool lengthsOnly) { lengthsOnly_ = lengthsOnly; }
  bool LengthsOnly() const { return lengthsOnly_; }

 private:
  std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
  bool lengthsOnly_ = false;
};

// The current engine's cache: LoadSound("Music/action1").
const SoundClip* LoadSound(std::string_view path);

}  // namespace sk
