/*
 * Lays out a RIFF/WAVE file by hand: a 44-byte header of little-endian fields, then the samples as
 * interleaved 16-bit PCM, left before right when the buffer is stereo. The header carries the byte
 * counts, so they are worked out from the frame count before anything is written.
 */
#include "wav_writer.h"

#include <cstdio>

namespace soundgen {

namespace {
void Put16(std::FILE* f, uint32_t v) {
  std::fputc(v & 0xFF, f);
  std::fputc((v >> 8) & 0xFF, f);
}
void Put32(std::FILE* f, uint32_t v) {
  Put16(f, v & 0xFFFF);
  Put16(f, v >> 16);
}
}  // namespace

bool WriteWav16(const std::string& path, const Buffer& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const uint32_t channels = b.stereo ? 2 : 1;
  const uint32_t frames = static_cast<uint32_t>(b.Size());
  const uint32_t dataSize = frames * channels * 2;
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own 8 leading bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36.
  Put32(f, 36 + dataSize);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, channels);
  Put32(f, kRate);
  Put32(f, kRate * channels * 2);
  Put16(f, channels * 2);
  Put16(f, 16);
  std::fwrite("data", 1, 4, f);
  Put32(f, dataSize);
  std::vector<uint8_t> bytes;
  bytes.reserve(dataSize);
  Rng dither(12345);
  for (uint32_t i = 0; i < frames; ++i) {
    for (uint32_t c = 0; c < channels; ++c) {
      float v = c == 0 ? b.left[i] : b.right[i];
      float d = (dither.Uniform() - dither.Uniform()) / 32768.0f;  // triangular, one LSB
      float s = std::fmax(-1.0f, std::fmin(1.0f, v + d));
      int q = static_cast<int>(std::lround(s * 32767.0f));
      bytes.push_back(static_cast<uint8_t>(q & 0xFF));
      bytes.push_back(static_cast<uint8_t>((q >> 8) & 0xFF));
    }
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so the file is closed even after a short write, and its result catches a
  // failed final flush.
  return std::fclose(f) == 0 && ok;
}

}  // namespace soundgen
