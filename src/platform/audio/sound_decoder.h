#pragma once
// Decoders from file bytes to SoundClip: RIFF WAVE (integer PCM 8/16/24/32-bit, 32-bit float,
// extensible headers) and Ogg Vorbis (libvorbisfile; a stream with more than two channels keeps
// its first two). A decode failure returns null and fills `error` with what was wrong (the caller
// names the file). Decoding allocates; load at scene start, never on the frame path. An Ogg file
// is checked whole (every page's checksum, the end-of-stream page) before it is taken.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace sk {

std::unique_ptr<SoundClip> DecodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error);
// The whole track decoded (tools and tests; the game streams, see StreamOgg).
std::unique_ptr<SoundClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error);
// The track kept encoded, decoded by the voices that play it; `file` names it in later messages.
std::unique_ptr<SoundClip> StreamOgg(std::vector<uint8_t> bytes, std::string file, std::string name,
                                     std::string& error);
// Format and length only (a silent clip): `head` is the start of a WAV file of `fileSize` bytes,
// enough of it to reach the data chunk's header.
std::unique_ptr<SoundClip> ProbeWav(std::span<const uint8_t> head, size_t fileSize, std::string name, std::string& error);
std::unique_ptr<SoundClip> ProbeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error);

enum class E_SoundDecode { Samples, LengthOnly };

// Reads a .wav (decoded) or .ogg file (kept encoded, streamed as it plays), by extension; null
// with one log line naming the file. LengthOnly reads a WAV file's header, not its samples, and
// an Ogg file's pages and headers, not its audio.
std::unique_ptr<SoundClip> LoadSoundFile(const std::string& file, std::string name,
                                         E_SoundDecode decode = E_SoundDecode::Samples);

}  // namespace sk
