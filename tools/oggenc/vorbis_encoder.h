#pragma once
// Ogg Vorbis encoding of the music at build time (libvorbisenc, variable bit rate). The game
// ships the encoded tracks and decodes them while they play; the sound tool and the tests encode
// through this one function, so what is measured is what ships. Deterministic: a fixed stream
// serial and the same input give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace sk::oggenc {

// `samples` interleaved, 1 or 2 channels, in [-1, 1]; `quality` on libvorbisenc's scale (-0.1 to
// 1; 0 is about 64 kbit/s for stereo at 44.1 kHz). False with `error` saying why.
bool EncodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                  std::vector<uint8_t>& out, std::string& error);

}  // namespace sk::oggenc
