// Music kept encoded and decoded by the voices that play it: a streamed clip plays, loops and
// ends exactly as a clip of samples would, and a damaged or cut Ogg file is refused when it loads
// with one line naming the file, so the game plays on without that sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "audio_test_util.h"
#include "platform/audio/sound_decoder.h"
#include "platform/log.h"
#include "vorbis_encoder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;

// A chord that changes over time, so a frame out of place shows.
std::vector<uint8_t> Encoded(int frames, int channels) {
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[static_cast<size_t>(i) * channels + c] =
          0.3f * std::sin(6.2831853f * (220.0f + 40.0f * c) * i / kRate) * (0.6f + 0.4f * std::sin(3.0f * i / kRate));
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(oggenc::EncodeVorbis(samples, channels, kRate, 0.3f, bytes, error)) << error;
  return bytes;
}

std::unique_ptr<SoundClip> Streamed(const std::vector<uint8_t>& bytes) {
  std::string error;
  auto clip = StreamOgg(bytes, "test.ogg", "Music/test", error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

TEST(OggStream, AStreamedClipKnowsItsFormatAndAProbeAgrees) {
  for (int channels : {1, 2}) {
    const auto bytes = Encoded(kRate / 2, channels);
    auto clip = Streamed(bytes);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->Streamed());
    EXPECT_FALSE(clip->Silent());
    EXPECT_EQ(clip->Data(), nullptr);
    EXPECT_EQ(clip->Channels(), channels);
    EXPECT_EQ(clip->Frequency(), kRate);
    EXPECT_EQ(clip->Frames(), kRate / 2);
    std::string error;
    auto probe = ProbeOgg(bytes, "probe", error);
    ASSERT_TRUE(probe) << error;
    EXPECT_TRUE(probe->Silent());
    EXPECT_EQ(probe->Frames(), clip->Frames());
    EXPECT_EQ(probe->Channels(), channels);
  }
}

// Laps of a looping voice are the whole-file decode again and again; a voice that does not loop
// ends on its last frame; both at the mixer's own rate and at a fast pitch on a slow device.
TEST(OggStream, VoicesLoopSeamlesslyAndEndOnTheirLastFrame) {
  const int n = kRate / 2;
  const auto bytes = Encoded(n, 2);
  auto clip = Streamed(bytes);
  std::string error;
  auto whole = DecodeOgg(bytes, "whole", error);
  ASSERT_TRUE(clip && whole) << error;

  AudioMixer mixer;
  mixer.SetSampleRate(kRate);
  VoiceDef def;
  def.clip = clip.get();
  def.loop = true;
  VoiceId looping = mixer.Play(def);
  const std::vector<float> out = test::RenderFrames(mixer, n * 3 + n / 2, 300);
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_NEAR(mixer.VoiceTime(looping), 0.25f, 0.02f);
  float worst = 0;
  for (int i = 0; i < n * 3 + n / 2; ++i)
    for (int c = 0; c < 2; ++c) worst = std::max(worst, std::fabs(out[static_cast<size_t>(i) * 2 + c] - whole->Sample(i % n, c)));
  EXPECT_LT(worst, 1e-5f);
  mixer.Stop(looping);
  test::RenderFrames(mixer, 1024);
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  struct Case {
    int rate;
    float pitch;
  } cases[] = {{kRate, 1.0f}, {48000, 1.0f}, {8000, 4.0f}};
  for (const Case& c : cases) {
    mixer.SetSampleRate(c.rate);
    def.loop = false;
    def.pitch = c.pitch;
    VoiceId once = mixer.Play(def);
    const double expected = n / (static_cast<double>(kRate) / c.rate * c.pitch);  // output frames
    test::RenderFrames(mixer, static_cast<int>(expected) - 64, 64);
    EXPECT_TRUE(mixer.IsPlaying(once)) << c.rate << " Hz, pitch " << c.pitch;
    const std::vector<float> tail = test::RenderFrames(mixer, 256, 64);
    EXPECT_FALSE(mixer.IsPlaying(once)) << c.rate << " Hz, pitch " << c.pitch;
    EXPECT_EQ(tail[tail.size() - 1], 0.0f);
  }
}

TEST(OggStream, MoreStreamedVoicesThanDecodersAreRefusedWithOneLine) {
  const auto bytes = Encoded(kRate / 4, 2);
  auto clip = Streamed(bytes);
  ASSERT_TRUE(clip);
  AudioMixer mixer;
  LogCapture log;
  VoiceDef def;
  def.clip = clip.get();
  def.loop = true;
  std::vector<VoiceId> voices;
  for (int i = 0; i < AudioMixer::kStreamCount; ++i) voices.push_back(mixer.Play(def));
  for (VoiceId v : voices) EXPECT_TRUE(v.IsValid());
  EXPECT_FALSE(mixer.Play(def).IsValid());
  EXPECT_FALSE(mixer.Play(def).IsValid());
  EXPECT_EQ(log.Count("streams busy"), 1);
  // A voice that ends gives its decoder back.
  mixer.Stop(voices[0]);
  test::RenderFrames(mixer, 1024);
  EXPECT_TRUE(mixer.Play(def).IsValid());
}

class OggFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sk-ogg-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// Each damage is found when the file loads (every page's checksum, the end-of-stream page), in
// the windowed and in the headless way of loading alike.
TEST_F(OggFiles, ADamagedOrCutFileIsRefusedWithOneLineNamingIt) {
  const std::vector<uint8_t> good = Encoded(kRate, 2);
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* mustSay;
  } cases[] = {
      {"cut in half", [](auto& b) { b.resize(b.size() / 2); }, "cut short"},
      {"last page missing", [](auto& b) {
         b.resize(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()).rfind("OggS"));
       }, "no end-of-stream page"},
      {"one byte flipped", [](auto& b) { b[b.size() / 2] ^= 0x10; }, "damaged page"},
      {"junk after the end", [](auto& b) { b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 0}); }, "cut short"},
      {"garbage", [](auto& b) { b.assign(400, 0x4F); }, "not an Ogg Vorbis"},
      {"empty", [](auto& b) { b.clear(); }, "not an Ogg Vorbis"},
      {"a WAV file", [](auto& b) { b = test::WavBytes({0.1f, 0.2f}, 1, 22050, 16); }, "not an Ogg Vorbis"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    const fs::path file = dir_ / "damaged.ogg";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                   static_cast<std::streamsize>(bytes.size()));
    for (E_SoundDecode decode : {E_SoundDecode::Samples, E_SoundDecode::LengthOnly}) {
      LogCapture log;
      EXPECT_FALSE(LoadSoundFile(file.string(), "Music/damaged", decode)) << c.name;
      ASSERT_EQ(log.Lines().size(), 1u) << c.name;
      EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
      EXPECT_NE(log.Lines()[0].find(c.mustSay), std::string::npos) << c.name << ": " << log.Lines()[0];
    }
  }
}

}  // namespace
}  // namespace sk
