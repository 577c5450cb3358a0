// Every sound the build synthesises, measured as a listener would judge it: nothing clips, every
// one-shot rings out to silence instead of being cut, no file is a copy of another, and the music
// leaves the lows to the effects and keeps its line in the mid-range a phone speaker plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sound_analysis.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using soundcheck::Signal;

struct Sound {
  std::string path;  // "Sfx/hit1"
  Signal signal;
  std::string bytes;
};

// The manifest lists what the sound tool wrote; each file is read once per run, and each test
// measures only what it judges (the sanitizer tree runs every test in a process of its own).
const std::vector<Sound>& Sounds() {
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> out;
    fs::path dir = fs::path(SK_TEST_GENERATED_DIR) / "sounds";  // this tree's, or the one it reuses
    std::ifstream manifest(dir / "manifest.txt");
    std::string path, rest;
    while (manifest >> path && std::getline(manifest, rest)) {
      Sound s;
      s.path = path;
      std::string file = (dir / (path + ".wav")).string(), error;
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      s.bytes.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
      in.seekg(0);
      in.read(s.bytes.data(), static_cast<std::streamsize>(s.bytes.size()));
      if (!soundcheck::ReadWav(file, s.signal, error)) ADD_FAILURE() << error;
      out.push_back(std::move(s));
    }
    return out;
  }();
  return sounds;
}

bool IsMusic(const Sound& s) { return s.path.rfind("Music/", 0) == 0; }

TEST(GeneratedSounds, TheManifestNamesEveryFamily) {
  std::map<std::string, int> families;
  for (const Sound& s : Sounds()) ++families[s.path.substr(0, s.path.find('/'))];
  for (const char* family : {"Sfx", "Voice", "Ui", "Music"}) EXPECT_GT(families[family], 0) << family;
}

TEST(GeneratedSounds, NothingClipsAndPeaksStayUnderOneDecibelBelowFullScale) {
  for (const Sound& s : Sounds()) {
    EXPECT_LE(soundcheck::PeakDb(s.signal), -1.0f) << s.path;
    EXPECT_EQ(soundcheck::ClippedSamples(s.signal), 0) << s.path;
  }
}

TEST(GeneratedSounds, OneShotsRingOutToSilence) {
  for (const Sound& s : Sounds()) {
    if (IsMusic(s)) continue;  // loops wrap into their start
    EXPECT_LE(soundcheck::TailDb(s.signal), -45.0f) << s.path << " ends while still sounding";
    // The very last samples are silence at 16-bit resolution, not a cut.
    const Signal& x = s.signal;
    float last = 0;
    for (int i = x.Frames() - x.rate / 1000; i < x.Frames(); ++i)
      for (int c = 0; c < x.channels; ++c) last = std::max(last, std::fabs(x.samples[static_cast<size_t>(i * x.channels + c)]));
    EXPECT_LT(last, 0.002f) << s.path;
  }
}

TEST(GeneratedSounds, NoTwoFilesAreCopies) {
  std::map<std::string, std::string> seen;
  for (const Sound& s : Sounds()) {
    auto [it, fresh] = seen.emplace(s.bytes, s.path);
    EXPECT_TRUE(fresh) << s.path << " is a byte copy of " << it->second;
  }
}

TEST(GeneratedSounds, MusicKeepsItsLineInTheMidRange) {
  int tracks = 0;
  for (const Sound& s : Sounds()) {
    if (!IsMusic(s)) continue;
    ++tracks;
    std::array<float, soundcheck::kBandCount> b;
    float centroid = 0;
    soundcheck::Spectrum(s.signal, b, centroid);
    EXPECT_LT(b[0], 0.25f) << s.path << ": share of the energy below 100 Hz";
    EXPECT_GT(b[2] + b[3], 0.2f) << s.path << ": share of the energy from 500 Hz to 6 kHz";
    // A loop: the step from its last frame to its first is no bigger than its steps inside.
    const Signal& x = s.signal;
    auto at = [&](int frame, int c) { return x.samples[static_cast<size_t>(frame * x.channels + c)]; };
    float biggest = 0, seam = 0;
    for (int c = 0; c < x.channels; ++c) {
      for (int i = 1; i < x.Frames(); ++i) biggest = std::max(biggest, std::fabs(at(i, c) - at(i - 1, c)));
      seam = std::max(seam, std::fabs(at(0, c) - at(x.Frames() - 1, c)));
    }
    EXPECT_LE(seam, biggest) << s.path << " clicks where it loops";
  }
  EXPECT_GE(tracks, 4);
}

TEST(GeneratedSounds, TheQuietAmbienceIsQuietAndCombatSoundsAreNot) {
  float quietest = 0, loudestAmbience = -120, quietestAction = 0;
  auto starts = [](const Sound& s, const char* prefix) { return s.path.rfind(prefix, 0) == 0; };
  for (const Sound& s : Sounds()) {
    if (starts(s, "Music/ambi_quiet")) loudestAmbience = std::max(loudestAmbience, soundcheck::Loudness(s.signal));
    if (starts(s, "Music/action")) quietestAction = std::min(quietestAction, soundcheck::Loudness(s.signal));
    if (starts(s, "Sfx/hit") || starts(s, "Sfx/clash")) quietest = std::min(quietest, soundcheck::Loudness(s.signal));
  }
  EXPECT_LE(loudestAmbience, -28.0f);
  EXPECT_LE(loudestAmbience, quietestAction - 4) << "the ambience must sit under the action music";
  EXPECT_GE(quietest, quietestAction + 8) << "a hit or a clash must stand over the action music";
}

}  // namespace
}  // namespace sk
