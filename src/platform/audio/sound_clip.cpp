/*
 * Builds a clip in one of its forms: float samples, 16-bit samples, a bare length or an encoded
 * track. The constructors check the format before storing anything but the name. A refused clip
 * therefore keeps the default rate of 0 and no frames, and reports itself as Empty.
 */
#include "platform/audio/sound_clip.h"

#include "platform/log.h"

namespace sk {

SoundClip::SoundClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    Log("SoundClip '%s': unsupported format (%d channels, %d Hz); the clip is empty", name_.c_str(), channels,
        sampleRate);
    return;
  }
  channels_ = channels;
  sampleRate_ = sampleRate;
  samples_ = std::move(samples);
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels));  // whole frames only
  frames_ = static_cast<int>(samples_.size() / static_cast<size_t>(channels));
}

SoundClip::SoundClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    Log("SoundClip '%s': unsupported format (%d channels, %d Hz); the clip is empty", name_.c_str(), channels,
        sampleRate);
    return;
  }
  channels_ = channels;
  sampleRate_ = sampleRate;
  pcm16_ = std::move(samples);
  // Drops a trailing partial frame: 7 stereo samples become 6, which is 3 frames.
  pcm16_.resize(pcm16_.size() - pcm16_.size() % static_cast<size_t>(channels));
  frames_ = static_cast<int>(pcm16_.size() / static_cast<size_t>(channels));
}

SoundClip::SoundClip(std::string name, int channels, int sampleRate, int frames) : name_(std::move(name)) {
  // Zero frames are accepted and give an empty clip without a log line.
  if ((channels != 1 && channels != 2) || sampleRate <= 0 || frames < 0) {
    Log("SoundClip '%s': unsupported format (%d channels, %d Hz); the clip is empty", name_.c_str(), channels,
        sampleRate);
    return;
  }
  channels_ = channels;
  sampleRate_ = sampleRate;
  frames_ = frames;
}

SoundClip::SoundClip(std::string name, int channels, int sampleRate, int frames,
                     std::shared_ptr<const EncodedSound> encoded)
    : SoundClip(std::move(name), channels, sampleRate, frames) {
  // The delegated constructor has already checked the format. With no frames the bytes are
  // dropped, so an empty clip never reports itself as Streamed.
  if (frames_ > 0) encoded_ = std::move(encoded);
}

}  // namespace sk
