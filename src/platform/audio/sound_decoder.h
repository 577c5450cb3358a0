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

// Reads and decodes a .wav or .ogg file (by extension); null with one log line naming the file.
std::unique_ptr<SoundClip> LoadSoundFile(const std::string& file, std::string name);

}  // namespace sk
