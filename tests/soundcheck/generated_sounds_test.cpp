// Every sound the build synthesises, measured as a listener would judge it: nothing clips, every
// one-shot rings out to silence instead of being cut, no file is a copy of another, and the music
// leaves the lows to the effects and keeps its line in the mid-range a phone speaker plays. The
// music ships as Ogg Vorbis: decoded, whole or streamed through the mixer, it matches its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_decoder.h"
#include "sound_analysis.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using soundcheck::Signal;

struct Sound {
  std::string path;  // "Sfx/hit1"
  Signal signal;     // the synthesised sound (for music: its source, kept beside the build)
  std::string shipped;  // the file the game reads
  std::string bytes;    // of the shipped file
};

const fs::path kGenerated = fs::path(SK_TEST_GENERATED_DIR);  // this tree's, or the one it reuses

// The manifest lists what the sound tool wrote; each file is read once per run, and each test
// measures only what it judges (the sanitizer tree runs every test in a process of its own).
const std::vector<Sound>& Sounds() {
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> out;
    fs::path dir = kGenerated / "sounds";
    std::ifstream manifest(dir / "manifest.txt");
    std::string path, rest;
    while (manifest >> path && std::getline(manifest, rest)) {
      Sound s;
      s.path = path;
      const bool music = path.rfind("Music/", 0) == 0;
      s.shipped = (dir / (path + (music ? ".ogg" : ".wav"))).string();
      std::string file = music ? (kGenerated / "sound_masters" / (path + ".wav")).string() : s.shipped, error;
      std::ifstream in(s.shipped, std::ios::binary | std::ios::ate);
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

// What soundcheck --against prints, held to its limits: the loudness within 0.5 dB of the source,
// nothing clipped, the same length, and a loop seam no steeper than the track's own steep steps
// and coded about as well as the rest of it.
TEST(GeneratedSounds, TheMusicShipsEncodedAndDecodesToItsSource) {
  int tracks = 0;
  for (const Sound& s : Sounds()) {
    if (!IsMusic(s)) continue;
    ++tracks;
    EXPECT_FALSE(fs::exists(kGenerated / "sounds" / (s.path + ".wav"))) << s.path << " ships as WAV too";
    EXPECT_LT(s.bytes.size() * 10, s.signal.samples.size() * 2) << s.path << ": not a tenth of the WAV's bytes";
    Signal decoded;
    std::string error;
    ASSERT_TRUE(soundcheck::ReadWav(s.shipped, decoded, error)) << error;
    const soundcheck::Comparison c = soundcheck::Compare(s.signal, decoded);
    EXPECT_LE(std::fabs(c.loudnessDiff), 0.5f) << s.path;
    EXPECT_EQ(c.lengthDiff, 0) << s.path;
    EXPECT_EQ(soundcheck::ClippedSamples(decoded), 0) << s.path;
    EXPECT_LE(soundcheck::SeamStep(decoded), std::max(1.5f, 1.5f * soundcheck::SeamStep(s.signal))) << s.path;
    EXPECT_LE(c.seamNoiseDb, 6.0f) << s.path;
  }
  EXPECT_GE(tracks, 4);
}

// The game's way of playing a track: kept encoded, decoded a block at a time by the mixer. A lap
// and a half of it equals the whole-file decode frame for frame, runs on through the seam into
// the same start again, and sounds as loud as the source.
TEST(GeneratedSounds, AShippedTrackStreamsThroughTheMixerAndLoopsOnThroughItsSeam) {
  const Sound* track = nullptr;
  for (const Sound& s : Sounds())
    if (s.path == "Music/action1") track = &s;
  ASSERT_TRUE(track);
  auto clip = LoadSoundFile(track->shipped, track->path);
  ASSERT_TRUE(clip && clip->Streamed());
  Signal whole;
  std::string error;
  ASSERT_TRUE(soundcheck::ReadWav(track->shipped, whole, error)) << error;
  ASSERT_EQ(whole.channels, 2);
  const int n = clip->Frames(), extra = 2 * clip->Frequency();
  ASSERT_EQ(n, whole.Frames());

  AudioMixer mixer;
  mixer.SetSampleRate(clip->Frequency());  // one clip frame per output frame: the samples compare exactly
  VoiceDef def;
  def.clip = clip.get();
  def.group = E_AudioGroup::Music;
  def.loop = true;
  const VoiceId voice = mixer.Play(def);
  std::vector<float> out(static_cast<size_t>(n + extra) * 2);
  for (int at = 0; at < n + extra; at += 512) mixer.Render(out.data() + static_cast<size_t>(at) * 2, std::min(512, n + extra - at));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_NEAR(mixer.VoiceTime(voice), static_cast<float>(extra) / clip->Frequency(), 0.02f);

  float lapDiff = 0, againDiff = 0;
  for (size_t i = 0; i < static_cast<size_t>(n) * 2; ++i) lapDiff = std::max(lapDiff, std::fabs(out[i] - whole.samples[i]));
  for (size_t i = 0; i < static_cast<size_t>(extra) * 2; ++i)
    againDiff = std::max(againDiff, std::fabs(out[static_cast<size_t>(n) * 2 + i] - whole.samples[i]));
  EXPECT_LT(lapDiff, 1e-5f) << "a streamed lap is the decoded track";
  EXPECT_LT(againDiff, 1e-5f) << "the second lap starts as the first did";

  Signal lap;
  lap.rate = clip->Frequency();
  lap.channels = 2;
  lap.samples.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n) * 2);
  EXPECT_LE(std::fabs(soundcheck::Loudness(lap) - soundcheck::Loudness(track->signal)), 0.5f);
  // The step across the seam as the mixer played it (the frame after the lap is the lap's first,
  // as above), against the track's own steep steps.
  EXPECT_LE(soundcheck::SeamStep(lap), 1.5f) << "a click where the track loops";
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
