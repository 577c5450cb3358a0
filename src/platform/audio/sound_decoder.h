#pragma once
// Decoders from file bytes to SoundClip: RIFF WAVE (integer PCM 8/16/24/32-bit, 32-bit float,
// extensible headers) and Ogg Vorbis. Mono and stereo only. A decode failure returns null and
// fills `error` with what was wrong (the caller names the file). Decoding allocates; load at scene
// start, never on the frame path.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/sound_clip.h"

namespace sk {

std::unique_ptr<SoundClip> DecodeWav(std::span<const uint8_t> bytes, std::string name, std::string& error);
std::unique_ptr<SoundClip> DecodeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error);
// Format and length only (a silent clip): `head` is the start of a WAV file of `fileSize` bytes,
// enough of it to reach the data chunk's header.
std::unique_ptr<SoundClip> ProbeWav(std::span<const uint8_t> head, size_t fileSize, std::string name, std::string& error);
std::unique_ptr<SoundClip> ProbeOgg(std::span<const uint8_t> bytes, std::string name, std::string& error);

enum class E_SoundDecode { Samples, LengthOnly };

// Reads and decodes a .wav or .ogg file (by extension); null with one log line naming the file.
// LengthOnly reads a WAV file's header, not its samples.
std::unique_ptr<SoundClip> LoadSoundFile(const std::string& file, std::string name,
                                         E_SoundDecode decode = E_SoundDecode::Samples);

}  // namespace sk
