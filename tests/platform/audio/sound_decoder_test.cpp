/*
 * Feeds the WAV and Ogg decoders images built in memory and checks both the clips they return and
 * the reasons they give for refusing. WavBytes makes the valid input, which some tests then
 * shorten or overwrite in the header. A refusal shows as a null clip with the reason in `error`,
 * so the tests look for a key phrase there. ProbeWav is held to the same answers as DecodeWav.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/sound_decoder.h"

namespace sk {
namespace {

// Six samples split evenly into one or two channels, and they cover zero, both signs and full
// scale at -1.
const std::vector<float> kRamp = {0.0f, 0.25f, -0.5f, 0.75f, -1.0f, 0.5f};

TEST(SoundDecoder, WavFormats) {
  struct Case {
    int bits, channels;
    bool isFloat, extensible;
    // The 16-bit and 8-bit rows allow about one step, 1/32768 and 1/128; float data gets no
    // allowance of its own.
    float tolerance;
  } cases[] = {
      {16, 1, false, false, 1.0f / 32000}, {16, 2, false, false, 1.0f / 32000}, {8, 1, false, false, 1.0f / 120},
      {24, 2, false, false, 1e-6f},        {32, 1, false, false, 1e-6f},        {32, 2, true, false, 0},
      {16, 2, false, true, 1.0f / 32000},  {32, 1, true, true, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    auto bytes = test::WavBytes(kRamp, c.channels, 22050, c.bits, c.isFloat, c.extensible);
    auto clip = DecodeWav(bytes, "ramp", error);
    ASSERT_TRUE(clip) << c.bits << " bits: " << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Frames(), static_cast<int>(kRamp.size()) / c.channels);
    for (size_t i = 0; i < kRamp.size(); ++i)
      EXPECT_NEAR(clip->Sample(static_cast<int>(i) / c.channels, static_cast<int>(i) % c.channels), kRamp[i],
                  c.tolerance + 1e-7f)
          << c.bits << " bits, sample " << i;
  }
}

TEST(SoundDecoder, TruncatedDataKeepsWholeFrames) {
  auto bytes = test::WavBytes(kRamp, 2, 48000, 16);
  // The 12 data bytes shrink to 9 while the header still claims 12. A stereo frame takes 4, so two
  // frames remain and the odd byte is dropped.
  bytes.resize(bytes.size() - 3);  // cuts one and a half samples
  std::string error;
  auto clip = DecodeWav(bytes, "cut", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Frames(), 2);
}

TEST(SoundDecoder, BadWavFilesSayWhy) {
  auto good = test::WavBytes(kRamp, 1, 48000, 16);
  // Offsets follow the WavBytes layout: 12 bytes of RIFF header and 12 of LIST put the fmt chunk
  // at 24, its size at 28 and its body at 32. The channel count is then at 34 and the bits at 46.
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* mustSay;
  } cases[] = {
      {"not riff", [](auto& b) { b[0] = 'X'; }, "not a RIFF WAVE"},
      {"empty", [](auto& b) { b.clear(); }, "not a RIFF WAVE"},
      {"three channels", [](auto& b) { b[12 + 12 + 8 + 2] = 3; }, "3 channels"},
      {"12 bits", [](auto& b) { b[12 + 12 + 8 + 14] = 12; }, "12 bits"},
      {"compressed", [](auto& b) { b[12 + 12 + 8] = 2; }, "format tag 2"},
      {"no data", [](auto& b) { b.resize(12 + 12 + 8 + 16); }, "no data chunk"},
      {"fmt too long", [](auto& b) { b[12 + 12 + 4] = 0xFF; b[12 + 12 + 5] = 0xFF; }, "past the end"},
  };
  for (const Case& c : cases) {
    // Each damage edits the bytes in place, so every case starts from a fresh copy.
    auto bytes = good;
    c.damage(bytes);
    std::string error;
    EXPECT_FALSE(DecodeWav(bytes, "bad", error)) << c.name;
    EXPECT_NE(error.find(c.mustSay), std::string::npos) << c.name << ": " << error;
  }
}

// A probe reads the header only, yet gives the decoded clip's format and length, and refuses what
// decoding refuses, with the same reason.
TEST(SoundDecoder, AProbeKnowsTheLengthWithoutTheSamples) {
  for (int channels : {1, 2}) {
    auto bytes = test::WavBytes(kRamp, channels, 22050, 16);
    std::string error;
    auto decoded = DecodeWav(bytes, "ramp", error);
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 44 + 12);  // the header and a little data
    // The real file size is passed separately, because the head is shorter than the file and the
    // frame count must still match the full decode.
    auto probed = ProbeWav(head, bytes.size(), "ramp", error);
    ASSERT_TRUE(decoded && probed) << error;
    EXPECT_TRUE(probed->Silent());
    EXPECT_EQ(probed->Data(), nullptr);
    EXPECT_EQ(probed->Pcm16(), nullptr);
    EXPECT_EQ(probed->Channels(), decoded->Channels());
    EXPECT_EQ(probed->Frequency(), decoded->Frequency());
    EXPECT_EQ(probed->Frames(), decoded->Frames());
    EXPECT_EQ(probed->Sample(1, 0), 0.0f);
  }
  auto cut = test::WavBytes(kRamp, 2, 48000, 16);
  cut.resize(cut.size() - 3);  // a truncated file keeps whole frames
  std::string error;
  auto probed = ProbeWav(cut, cut.size(), "cut", error);
  ASSERT_TRUE(probed) << error;
  EXPECT_EQ(probed->Frames(), 2);
  auto bad = test::WavBytes(kRamp, 1, 48000, 16);
  bad[12 + 12 + 8 + 2] = 3;
  EXPECT_FALSE(ProbeWav(bad, bad.size(), "bad", error));
  EXPECT_NE(error.find("3 channels"), std::string::npos) << error;
}

TEST(SoundDecoder, GarbageIsNotOgg) {
  std::vector<uint8_t> junk(500, 0x4F);
  std::string error;
  EXPECT_FALSE(DecodeOgg(junk, "junk", error));
  EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos);
  // Empty input has to be refused as well, not read.
  EXPECT_FALSE(DecodeOgg({}, "empty", error));
}

}  // namespace
}  // namespace sk
