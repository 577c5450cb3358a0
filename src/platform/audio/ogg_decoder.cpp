/*
 * Makes a SoundClip from Ogg bytes as decoded floats, as a bare length, or as the encoded bytes
 * kept for later decoding. All three go through OpenChecked first, so channel count, rate and
 * length come from a stream that has passed the page walk and opened. Opening also bounds the
 * length to 1..INT_MAX frames, so the casts to int here lose nothing.
 */
#include <climits>

#include "platform/audio/ogg_stream.h"
#include "platform/audio/sound_decoder.h"

namespace sk {
namespace {

// Pages first (a cut or damaged file is refused whole), then the Vorbis headers and the length.
bool OpenChecked(OggStream& stream, std::span<const uint8_t> bytes, std::string& error) {
  return CheckOggPages(bytes, error) && stream.OpenBytes(bytes, error);
}

int OutChannels(const OggStream& s) { return s.Channels() >= 2 ? 2 : 1; }

}  // namespace

std::unique_ptr<SoundClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  OggStream stream;
  if (!OpenChecked(stream, bytes, error)) return nullptr;
  const int channels = OutChannels(stream);
  // Sized from the length the stream reports; the resize after the loop trims it if decoding ends
  // sooner.
  std::vector<float> samples(static_cast<size_t>(stream.Frames()) * channels);
  size_t at = 0;
  const size_t frames = static_cast<size_t>(stream.Frames());
  while (at < frames) {
    const int want = static_cast<int>(frames - at < 65536 ? frames - at : 65536);
    // Read may return fewer frames than asked, so the loop advances by what it got.
    const int got = stream.Read(samples.data() + at * channels, want, channels);
    if (got < 0) return error = "damaged audio data after " + std::to_string(at) + " frames", nullptr;
    if (got == 0) break;
    at += static_cast<size_t>(got);
  }
  if (at == 0) return error = "stream decodes to no samples", nullptr;
  samples.resize(at * channels);
  return std::make_unique<SoundClip>(std::move(name), channels, stream.Rate(), std::move(samples));
}

std::unique_ptr<SoundClip> ProbeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error) {
  OggStream stream;
  if (!OpenChecked(stream, bytes, error)) return nullptr;
  return std::make_unique<SoundClip>(std::move(name), OutChannels(stream), stream.Rate(),
                                     static_cast<int>(stream.Frames()));
}

std::unique_ptr<SoundClip> StreamOgg(std::vector<uint8_t> bytes, std::string file, std::string name,
                                     std::string& error) {
  auto encoded = std::make_shared<EncodedSound>();
  encoded->file = std::move(file);
  encoded->bytes = std::move(bytes);
  OggStream stream;
  // Opened on the bytes already moved into `encoded`, since the stream only views them and they
  // must stay put while it is open.
  if (!OpenChecked(stream, encoded->bytes, error)) return nullptr;
  return std::make_unique<SoundClip>(std::move(name), OutChannels(stream), stream.Rate(),
                                     static_cast<int>(stream.Frames()), std::move(encoded));
}

}  // namespace sk
