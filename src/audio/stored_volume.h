#pragma once
// The two stored audio levels of the audio screen, "MusicVolume" and "SFXVolume": mixer levels in
// decibels, from kMinDb (silent) to 0 (unity), 0 when nothing is stored yet. The same keys and
// units as the menus' volume settings, so either screen reads what the other wrote.
#include <string_view>

namespace sk {

struct StoredVolume {
  static constexpr std::string_view kMusicKey = "MusicVolume";
  static constexpr std::string_view kSfxKey = "SFXVolume";
  static constexpr float kMinDb = -80;
  static constexpr float kMaxDb = 0;

  // The stored level (0 dB without a store or a value).
  static float Read(std::string_view key);
  static void Write(std::string_view key, float db);
  // A mixer level as a source's linear volume: 0 dB is 1, kMinDb and below is 0.
  static float DbToLinear(float db);
};

}  // namespace sk
