#pragma once
// Mixer groups a source plays through; each has a volume in decibels (AudioMixer).
#include <cstdint>

namespace sk {

enum class E_AudioGroup : uint8_t { Music = 0, Sfx = 1 };
constexpr int kAudioGroupCount = 2;

}  // namespace sk
