/*
 * Gives the audio tests input they can compute by hand and output they can index by frame.
 * MakeClip and MakeConstant build the clips, RenderFrames pulls a mixer's output into a vector
 * that Left and Right read, and WavBytes writes a WAV image in memory for decoding. Samples are
 * interleaved throughout, and rendered output has two channels whatever the clip has.
 */
#pragma once
// Small helpers for the audio tests: clips built from formulas and rendering into vectors.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_clip.h"

namespace sk::test {

// The formula gets the frame index and runs once per channel, so it should depend on nothing else.
// Channel 1 is negated so that swapped or merged channels are noticed.
inline std::unique_ptr<SoundClip> MakeClip(int frames, std::function<float(int)> f, int rate = 48000,
                                           int channels = 1) {
  std::vector<float> s(static_cast<size_t>(frames * channels));
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) s[i * channels + c] = f(i) * (c == 1 ? -1.0f : 1.0f);
  return std::make_unique<SoundClip>("test", channels, rate, std::move(s));
}

inline std::unique_ptr<SoundClip> MakeConstant(int frames, float value, int rate = 48000) {
  return MakeClip(frames, [value](int) { return value; }, rate);
}

// Renders `frames` frames in blocks of `block` and returns the interleaved stereo result.
inline std::vector<float> RenderFrames(AudioMixer& mixer, int frames, int block = 256) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (int done = 0; done < frames; done += block) {
    // The last block is cut to what is left: 1000 frames by 256 end with 232. A block of zero
    // would never finish.
    int n = frames - done < block ? frames - done : block;
    mixer.Render(out.data() + done * 2, n);
  }
  return out;
}

inline float Left(const std::vector<float>& s, int frame) { return s[static_cast<size_t>(frame) * 2]; }
inline float Right(const std::vector<float>& s, int frame) { return s[static_cast<size_t>(frame) * 2 + 1]; }

}  // namespace sk::test

namespace sk::test {

// A RIFF WAVE file image: `bits` 8, 16, 24 or 32 (float when `isFloat`), interleaved samples.
inline std::vector<uint8_t> WavBytes(const std::vector<float>& samples, int channels, int rate, int bits,
                                     bool isFloat = false, bool extensible = false) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
  int bytes = bits / 8;
  uint32_t dataSize = static_cast<uint32_t>(samples.size() * bytes);
  uint32_t fmtSize = extensible ? 40 : 16;
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header. Six plain 16-bit samples give 4 + 24 + 12 + 8
  // + 12 = 60, in a file of 68 bytes.
  u32(4 + 8 + fmtSize + 8 + 4 + 8 + dataSize);
  tag("WAVE");
  tag("LIST");  // a chunk to skip before the format
  u32(4);
  tag("INFO");
  tag("fmt ");
  u32(fmtSize);
  u16(extensible ? 0xFFFE : (isFloat ? 3 : 1));
  u16(channels);
  u32(rate);
  u32(rate * channels * bytes);
  u16(channels * bytes);
  u16(bits);
  if (extensible) {
    u16(22);
    u16(bits);
    u32(channels == 2 ? 3 : 4);
    u16(isFloat ? 3 : 1);  // sub-format GUID starts with the format tag
    for (int i = 0; i < 14; ++i) b.push_back(0);
  }
  tag("data");
  u32(dataSize);
  for (float s : samples) {
    if (isFloat) {
      // Four bytes are written whatever `bits` says, so a float image needs 32 there to agree with
      // dataSize.
      uint32_t v;
      std::memcpy(&v, &s, 4);
      u32(v);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned around 128: -1 becomes 1 and 1 becomes 255.
      b.push_back(static_cast<uint8_t>(std::lround(s * 127) + 128));
    } else {
      // The scale is 32767 for 16 bits, so that 1.0 still fits the signed range.
      double scale = std::ldexp(1.0, bits - 1) - 1;
      int64_t v = std::llround(s * scale);
      for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
  }
  return b;
}

}  // namespace sk::test
