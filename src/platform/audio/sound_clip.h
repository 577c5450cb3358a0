#pragma once
// A sound asset: interleaved PCM, mono or stereo, at its own sample rate (the mixer resamples),
// held as floats in [-1, 1] or, for 16-bit files, as the file's own 16-bit samples: loading one
// is a copy, and it takes half the memory. Clips are immutable once made. Clips loaded by path belong to the
// mixer's SoundCache and live as long as the engine; a clip made by hand must outlive every voice
// that plays it. A clip can also be only a length: where nothing listens (a headless run) the
// cache reads a file's format and length but not its samples, and voices of it advance in time
// exactly as audible ones do, silently. Music is a third form: an Ogg Vorbis file kept encoded
// (a tenth of the memory), which each voice playing it decodes a block at a time (OggStream).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// An encoded track as its file's bytes, shared by the clip and the decoders playing it.
struct EncodedSound {
  std::string file;  // where it was read, for messages
  std::vector<uint8_t> bytes;
};

class SoundClip {
 public:
  // Takes interleaved samples; `channels` is 1 or 2 and `sampleRate` > 0, otherwise the clip is
  // empty (one log line).
  SoundClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  // 16-bit samples, full scale 32768.
  SoundClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
  // A clip of `frames` frames whose samples were never decoded: it plays silence.
  SoundClip(std::string name, int channels, int sampleRate, int frames);
  // A clip kept encoded: `channels`, `sampleRate` and `frames` are those the stream decodes to.
  SoundClip(std::string name, int channels, int sampleRate, int frames, std::shared_ptr<const EncodedSound> encoded);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return sampleRate_; }
  int Frames() const { return frames_; }
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(frames_) / sampleRate_ : 0.0f; }
  bool Empty() const { return frames_ == 0; }
  // A length without samples.
  bool Silent() const { return frames_ > 0 && samples_.empty() && pcm16_.empty() && !encoded_; }
  bool Streamed() const { return encoded_ != nullptr; }
  const std::shared_ptr<const EncodedSound>& Encoded() const { return encoded_; }
  // The samples in whichever form the clip holds them; the other is null (both for a streamed clip).
  const float* Data() const { return samples_.empty() ? nullptr : samples_.data(); }
  const int16_t* Pcm16() const { return pcm16_.empty() ? nullptr : pcm16_.data(); }
  // Sample of one channel at a frame (channel is clamped for mono clips); 0 for a silent or
  // streamed clip.
  float Sample(int frame, int channel) const {
    size_t at = static_cast<size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0);
    if (!samples_.empty()) return samples_[at];
    return pcm16_.empty() ? 0.0f : pcm16_[at] * (1.0f / 32768.0f);
  }

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 0;
  int frames_ = 0;
  std::vector<float> samples_;
  std::vector<int16_t> pcm16_;
  std::shared_ptr<const EncodedSound> encoded_;
};

}  // namespace sk
