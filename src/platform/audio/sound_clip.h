#pragma once
// A sound asset: decoded PCM as interleaved floats in [-1, 1], mono or stereo, at its own sample
// rate (the mixer resamples). Clips are immutable once made. Clips loaded by path belong to the
// mixer's SoundCache and live as long as the engine; a clip made by hand must outlive every voice
// that plays it. A clip can also be only a length: where nothing listens (a headless run) the
// cache reads a file's format and length but not its samples, and voices of it advance in time
// exactly as audible ones do, silently.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class SoundClip {
 public:
  // Takes interleaved samples; `channels` is 1 or 2 and `sampleRate` > 0, otherwise the clip is
  // empty (one log line).
  SoundClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  // A clip of `frames` frames whose samples were never decoded: it plays silence.
  SoundClip(std::string name, int channels, int sampleRate, int frames);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return sampleRate_; }
  int Frames() const { return frames_; }
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / sampleRate_ : 0.0f; }
  bool Empty() const { return frames_ == 0; }
  bool Silent() const { return frames_ > 0 && samples_.empty(); }  // a length without samples
  const float* Data() const { return samples_.empty() ? nullptr : samples_.data(); }
  // Sample of one channel at a frame (channel is clamped for mono clips); 0 for a silent clip.
  float Sample(int frame, int channel) const {
    return samples_.empty() ? 0.0f : samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 0;
  int frames_ = 0;
  std::vector<float> samples_;
};

}  // namespace sk
