#include <climits>
#include <cstdlib>

#include "platform/audio/sound_decoder.h"

// The implementation is compiled into the system's stb library; we only want the declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace sk {

std::unique_ptr<SoundClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return error = "file too large", nullptr;
  int vorbisError = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr);
  if (!v) {
    error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(vorbisError) + ")";
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(v);
  if (info.channels < 1) {
    stb_vorbis_close(v);
    return error = "stream without channels", nullptr;
  }
  // Streams with more than two channels keep their first two (front left and right).
  const int outChannels = info.channels >= 2 ? 2 : 1;
  std::vector<float> samples;
  unsigned total = stb_vorbis_stream_length_in_samples(v);
  if (total > 0 && total < (1u << 28)) samples.reserve(static_cast<size_t>(total) * outChannels);
  float** frame = nullptr;
  int got;
  while ((got = stb_vorbis_get_frame_float(v, nullptr, &frame)) > 0) {
    for (int i = 0; i < got; ++i)
      for (int c = 0; c < outChannels; ++c) samples.push_back(frame[c][i]);
  }
  stb_vorbis_close(v);
  if (samples.empty()) return error = "stream decodes to no samples", nullptr;
  return std::make_unique<SoundClip>(std::move(name), outChannels, static_cast<int>(info.sample_rate),
                                     std::move(samples));
}

std::unique_ptr<SoundClip> ProbeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return error = "file too large", nullptr;
  int vorbisError = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr);
  if (!v) {
    error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(vorbisError) + ")";
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(v);
  unsigned total = stb_vorbis_stream_length_in_samples(v);
  stb_vorbis_close(v);
  if (info.channels < 1) return error = "stream without channels", nullptr;
  if (total == 0 || total > static_cast<unsigned>(INT_MAX)) return error = "stream of unknown length", nullptr;
  return std::make_unique<SoundClip>(std::move(name), info.channels >= 2 ? 2 : 1, static_cast<int>(info.sample_rate),
                                     static_cast<int>(total));
}

}  // namespace sk
