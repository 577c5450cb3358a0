/*
 * Parses RIFF WAVE bytes into a SoundClip. FindData walks the chunks, has ParseFormat validate the
 * fmt chunk, and reports where the samples lie. DecodeWav then converts them, while ProbeWav works
 * out only their frame count. Both rely on ParseFormat having accepted the Format before they
 * divide by its block align or read a sample.
 */
#include <cstdint>
#include <cstring>

#include "platform/audio/sound_decoder.h"

namespace sk {
namespace {

// Built byte by byte, so neither alignment nor the host's byte order matters. The top byte is
// widened to unsigned first, as shifting it as an int could reach the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Once ParseFormat succeeds, tag is PCM or float, and blockAlign is the size in bytes of one frame
// across all channels, never zero.
struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

float ReadSample(const uint8_t* p, const Format& f) {
  switch (f.bits) {
    // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
    // 0.992.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word, and the shift back down extends the sign: FF
      // FF FF becomes FFFFFF00, then -1.
      int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return v / 8388608.0f;
    }
    // Only 32 bits get here, as ParseFormat refuses other sizes. Float samples pass through
    // unclamped.
    default:
      if (f.tag == kFormatFloat) {
        float v;
        std::memcpy(&v, p, 4);
        return v;
      }
      return static_cast<int32_t>(U32(p)) / 2147483648.0f;
  }
}

bool ParseFormat(const uint8_t* p, uint32_t size, Format& f, std::string& error) {
  if (size < 16) return error = "fmt chunk shorter than 16 bytes", false;
  f.tag = U16(p);
  f.channels = U16(p + 2);
  // A rate too big for int turns negative here and is refused by the range check below.
  f.sampleRate = static_cast<int>(U32(p + 4));
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  if (f.tag == kFormatExtensible) {
    if (size < 26) return error = "extensible fmt chunk shorter than 26 bytes", false;
    // From here on an extensible file is treated like a plain PCM or float one.
    f.tag = U16(p + 24);  // first two bytes of the sub-format GUID
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return error = "fmt: format tag " + std::to_string(f.tag) + " is not PCM or float", false;
  if (f.channels != 1 && f.channels != 2)
    return error = "fmt: " + std::to_string(f.channels) + " channels (mono or stereo expected)", false;
  if (f.sampleRate < 1000 || f.sampleRate > 384000)
    return error = "fmt: sample rate " + std::to_string(f.sampleRate) + " out of range", false;
  bool bitsOk = f.tag == kFormatFloat ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  if (!bitsOk) return error = "fmt: " + std::to_string(f.bits) + " bits per sample not supported", false;
  // For 16-bit stereo this must be 2 * 16 / 8 = 4. The sample loops assume tightly packed samples,
  // so padded layouts are refused.
  if (f.blockAlign != f.channels * f.bits / 8)
    return error = "fmt: block align " + std::to_string(f.blockAlign) + " does not match channels and bits", false;
  return true;
}


// Walks the chunks up to the data chunk. `fileSize` may exceed the bytes at hand (a probe of the
// header): the data chunk then counts as long as the file allows.
bool FindData(std::span<const uint8_t> bytes, size_t fileSize, Format& f, size_t& dataAt, size_t& dataSize,
              std::string& error) {
  const uint8_t* b = bytes.data();
  size_t n = bytes.size();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
    return error = "not a RIFF WAVE file", false;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= n) {
    uint32_t size = U32(b + pos + 4);
    size_t available = n - (pos + 8);
    if (std::memcmp(b + pos, "fmt ", 4) == 0) {
      if (size > available) return error = "fmt chunk runs past the end of the file", false;
      if (!ParseFormat(b + pos + 8, size, f, error)) return false;
      haveFormat = true;
    } else if (std::memcmp(b + pos, "data", 4) == 0) {
      // Samples cannot be interpreted without a format, so a data chunk that comes first ends the
      // walk with the missing fmt error.
      if (!haveFormat) break;
      dataAt = pos + 8;
      // Cannot wrap below zero: dataAt is within the bytes at hand, and both callers pass a
      // fileSize at least that large.
      size_t inFile = fileSize - dataAt;
      dataSize = size > inFile ? inFile : size;  // a truncated file keeps what it has
      return true;
    }
    // A chunk that runs past the bytes at hand hides whatever follows it, so the search ends. For
    // a probe this means the head was too short to reach the data.
    if (size > available) break;
    // Chunks are padded to an even length and the size field leaves the pad out: a size of 5
    // advances 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat) return error = "no fmt chunk before the data", false;
  return error = "no data chunk", false;
}

}  // namespace

std::unique_ptr<SoundClip> DecodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  Format f;
  size_t at = 0, dataSize = 0;
  if (!FindData(bytes, bytes.size(), f, at, dataSize, error)) return nullptr;
  // Rounds down, so a partial last frame is ignored: 10 bytes of 16-bit stereo give 2 frames.
  size_t frames = dataSize / static_cast<size_t>(f.blockAlign);
  const size_t count = frames * static_cast<size_t>(f.channels);
  const uint8_t* data = bytes.data() + at;
  // 16 bits implies PCM, since float is accepted only at 32.
  if (f.bits == 16) {  // what the game ships: kept as it is stored, a copy
    std::vector<int16_t> pcm(count);
    for (size_t i = 0; i < count; ++i) pcm[i] = static_cast<int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return std::make_unique<SoundClip>(std::move(name), f.channels, f.sampleRate, std::move(pcm));
  }
  std::vector<float> samples(count);
  const int bytesPerSample = f.bits / 8;
  for (size_t i = 0; i < count; ++i) samples[i] = ReadSample(data + i * bytesPerSample, f);
  return std::make_unique<SoundClip>(std::move(name), f.channels, f.sampleRate, std::move(samples));
}

std::unique_ptr<SoundClip> ProbeWav(std::span<const uint8_t> head, size_t fileSize, std::string name,
                                    std::string& error) {
  Format f;
  size_t at = 0, dataSize = 0;
  // Keeps FindData's subtraction valid when the given size is smaller than the head.
  if (fileSize < head.size()) fileSize = head.size();
  if (!FindData(head, fileSize, f, at, dataSize, error)) return nullptr;
  // A 44-byte head of a 1,044-byte mono 16-bit file, with a data chunk of 1,000 bytes, gives 500
  // frames although no sample was read.
  size_t frames = dataSize / static_cast<size_t>(f.blockAlign);
  // SoundClip counts frames in an int, so a longer chunk is refused before the cast.
  if (frames > static_cast<size_t>(INT32_MAX)) return error = "data chunk too long", nullptr;
  return std::make_unique<SoundClip>(std::move(name), f.channels, f.sampleRate, static_cast<int>(frames));
}

}  // namespace sk
