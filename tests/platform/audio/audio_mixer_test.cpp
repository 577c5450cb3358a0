/*
 * Plays clips with known samples through an AudioMixer and compares the frames it renders, so no
 * sound device is needed. Each test makes its own mixer, fills a VoiceDef through Def, calls Play
 * and pulls output with RenderFrames. Mixer time moves only by the frames rendered, which makes
 * starts, fades and ends exact to the frame. Clips stay owned by the test and reach the voice as a
 * raw pointer, so they have to outlive the rendering.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/audio_mixer.h"
#include "platform/log.h"

namespace sk {
namespace {

using test::Left;
using test::MakeClip;
using test::MakeConstant;
using test::RenderFrames;
using test::Right;

VoiceDef Def(const SoundClip* clip, E_AudioGroup group = E_AudioGroup::Sfx) {
  VoiceDef d;
  d.clip = clip;
  d.group = group;
  return d;
}

// The gain must be above zero, since the logarithm of zero is minus infinity; silence is therefore
// compared as plain samples.
float ToDb(float gain) { return 20.0f * std::log10(gain); }

TEST(AudioMixer, GroupAndMasterLevelsInDecibels) {
  struct Case {
    E_AudioGroup group;
    float groupDb, otherGroupDb, masterDb, sourceGain, expectDb;
  } cases[] = {
      {E_AudioGroup::Sfx, 0, 0, 0, 1, 0},
      {E_AudioGroup::Sfx, -6, 0, 0, 1, -6},
      {E_AudioGroup::Music, -20, 0, 0, 1, -20},
      {E_AudioGroup::Music, -6, -40, -6, 1, -12},  // the other group does not matter
      {E_AudioGroup::Sfx, 6, 0, 0, 0.5f, 6 + ToDb(0.5f)},
      {E_AudioGroup::Sfx, 0, 0, -3, 0.25f, -3 + ToDb(0.25f)},
  };
  auto clip = MakeConstant(2000, 0.25f);
  for (const Case& c : cases) {
    AudioMixer mixer;
    E_AudioGroup other = c.group == E_AudioGroup::Sfx ? E_AudioGroup::Music : E_AudioGroup::Sfx;
    mixer.SetGroupVolume(c.group, c.groupDb);
    mixer.SetGroupVolume(other, c.otherGroupDb);
    // Levels are set before Play, so frame 0 must already be at the final level, with no glide.
    // Source, group and master add up in decibels: a source gain of 0.25 is about -12.04 dB, which
    // a master at -3 takes to about -15.04.
    mixer.SetFloat("Master", c.masterDb);
    VoiceDef d = Def(clip.get(), c.group);
    d.gain = c.sourceGain;
    mixer.Play(d);
    auto out = RenderFrames(mixer, 1000);
    for (int f : {0, 500, 999}) {
      EXPECT_NEAR(ToDb(Left(out, f) / 0.25f), c.expectDb, 0.01) << "group dB " << c.groupDb << " frame " << f;
      EXPECT_FLOAT_EQ(Left(out, f), Right(out, f));
    }
  }
}

TEST(AudioMixer, SilenceAtMinus80AndParametersByName) {
  AudioMixer mixer;
  LogCapture log;
  EXPECT_TRUE(mixer.SetFloat("Music", -80));
  EXPECT_TRUE(mixer.SetFloat("Sfx", -200));  // clamped
  float db = 0;
  EXPECT_TRUE(mixer.GetFloat("Sfx", db));
  EXPECT_FLOAT_EQ(db, -80);
  EXPECT_FALSE(mixer.SetFloat("Voices", 0));
  EXPECT_EQ(log.Count("Voices"), 1);
  auto clip = MakeConstant(500, 0.5f);
  mixer.Play(Def(clip.get(), E_AudioGroup::Music));
  mixer.Play(Def(clip.get(), E_AudioGroup::Sfx));
  // The bottom of the range has to mean a gain of exactly zero: a true -80 dB is 0.0001 and would
  // leave 0.00005 of the 0.5 clip.
  for (float s : RenderFrames(mixer, 400)) ASSERT_EQ(s, 0.0f);
}

TEST(AudioMixer, GroupChangeGlidesWithoutAStep) {
  AudioMixer mixer;
  auto clip = MakeConstant(48000, 0.5f);
  mixer.Play(Def(clip.get(), E_AudioGroup::Music));
  RenderFrames(mixer, 100);
  mixer.SetFloat("Music", -6.0206f);  // half
  auto out = RenderFrames(mixer, 1000, 64);
  float previous = 0.5f;
  for (int f = 0; f < AudioMixer::kRampFrames; ++f) {
    float s = Left(out, f);
    EXPECT_LE(s, previous + 1e-6f);
    // The fall from 0.5 to 0.25 is spread over kRampFrames, so no step may exceed an even share by
    // more than one percent.
    EXPECT_LT(previous - s, 0.25f / AudioMixer::kRampFrames * 1.01f) << "frame " << f;
    previous = s;
  }
  for (int f = AudioMixer::kRampFrames; f < 1000; ++f) ASSERT_NEAR(Left(out, f), 0.25f, 1e-4f) << f;
}

TEST(AudioMixer, OverlappingOneShotsSum) {
  AudioMixer mixer;
  auto clip = MakeClip(300, [](int i) { return 0.001f * i; });
  mixer.Play(Def(clip.get()));
  auto a = RenderFrames(mixer, 100);
  mixer.Play(Def(clip.get()));
  EXPECT_EQ(mixer.ActiveVoices(), 2);
  auto b = RenderFrames(mixer, 500, 77);
  for (int f = 0; f < 100; ++f) ASSERT_FLOAT_EQ(Left(a, f), 0.001f * f);
  for (int f = 0; f < 500; ++f) {
    int t = f + 100;
    // The first voice is 100 frames ahead and ends at f = 200, the second at f = 300. Frame 50
    // expects 0.15 + 0.05 = 0.2, frame 250 only the second voice's 0.25.
    float expect = (t < 300 ? 0.001f * t : 0) + (f < 300 ? 0.001f * f : 0);
    ASSERT_NEAR(Left(b, f), expect, 1e-6f) << "frame " << f;
  }
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixer, LoopHasNoSeam) {
  // Block sizes that never line up with the loop length.
  for (int block : {1, 37, 100, 512}) {
    AudioMixer mixer;
    auto clip = MakeClip(100, [](int i) { return std::sin(2 * kPi * i / 100.0f) * 0.5f; });
    VoiceDef d = Def(clip.get(), E_AudioGroup::Music);
    d.loop = true;
    VoiceId id = mixer.Play(d);
    // 1050 frames are ten and a half laps; a block of 512 wraps several times inside one Render
    // call, a block of 1 wraps between calls.
    auto out = RenderFrames(mixer, 1050, block);
    for (int f = 0; f < 1050; ++f) ASSERT_FLOAT_EQ(Left(out, f), clip->Sample(f % 100, 0)) << "block " << block;
    EXPECT_TRUE(mixer.IsPlaying(id));
  }
}

TEST(AudioMixer, ResampledLoopIsContinuousAcrossTheSeam) {
  AudioMixer mixer;
  // One sine period at 24 kHz played at 48 kHz: every output step stays small, the seam included.
  auto clip = MakeClip(64, [](int i) { return std::sin(2 * kPi * i / 64.0f); }, 24000);
  VoiceDef d = Def(clip.get());
  d.loop = true;
  mixer.Play(d);
  auto out = RenderFrames(mixer, 128 * 5, 50);
  // The 64 source frames stretch to 128 output frames, and a sine at its steepest moves 2 pi /
  // 128, about 0.049, per frame; 5% is slack. Holding the last sample instead of blending towards
  // frame 0 would jump by about 0.098 at the seam.
  float maxStep = 2 * kPi / 128.0f * 1.05f;
  for (int f = 1; f < 128 * 5; ++f) ASSERT_LT(std::fabs(Left(out, f) - Left(out, f - 1)), maxStep) << f;
  EXPECT_NEAR(Left(out, 128), Left(out, 0), 1e-5f);  // one period later
}

// A clip kept as 16-bit samples plays as its float twin does: resampled, looped, in stereo.
TEST(AudioMixer, SixteenBitClipsPlayAsFloatOnes) {
  for (int channels : {1, 2}) {
    std::vector<int16_t> pcm;
    std::vector<float> flt;
    for (int i = 0; i < 90 * channels; ++i) {
      auto v = static_cast<int16_t>(std::lround(std::sin(i * 0.37f) * 20000 * (i % 2 && channels == 2 ? -1 : 1)));
      pcm.push_back(v);
      flt.push_back(v / 32768.0f);
    }
    SoundClip a("pcm", channels, 36000, pcm), b("float", channels, 36000, flt);
    ASSERT_EQ(a.Frames(), b.Frames());
    for (SoundClip* clip : {&a, &b}) ASSERT_FALSE(clip->Silent());
    std::vector<float> outs[2];
    int k = 0;
    for (const SoundClip* clip : {&a, &b}) {
      AudioMixer mixer;
      VoiceDef d = Def(clip);
      d.loop = true;
      // 36000 / 48000 * 0.8 is 0.6 source frames per output frame, so the 400 frames need
      // interpolation and run through 240 source frames, more than two laps of the 90.
      d.pitch = 0.8f;
      mixer.Play(d);
      outs[k++] = RenderFrames(mixer, 400, 77);
    }
    for (size_t i = 0; i < outs[0].size(); ++i) ASSERT_NEAR(outs[0][i], outs[1][i], 1e-6f) << channels << " ch, " << i;
    // Two silent outputs would match as well, so make sure something was heard.
    EXPECT_GT(*std::max_element(outs[0].begin(), outs[0].end()), 0.3f);
  }
}

TEST(AudioMixer, DelayedPlayStartsOnTheExactFrame) {
  AudioMixer mixer;
  auto clip = MakeClip(200, [](int i) { return 0.1f + 0.001f * i; });
  VoiceDef d = Def(clip.get());
  d.delay = 0.01f;  // 480 frames at 48 kHz
  VoiceId id = mixer.Play(d);
  EXPECT_TRUE(mixer.IsPlaying(id));
  auto out = RenderFrames(mixer, 1000, 100);
  // With blocks of 100 the start falls 80 frames into the fifth block, so a delay rounded to a
  // block edge fails. The clip begins at 0.1, not zero, which makes its first frame visible.
  for (int f = 0; f < 480; ++f) ASSERT_EQ(Left(out, f), 0.0f) << f;
  for (int f = 480; f < 680; ++f) ASSERT_FLOAT_EQ(Left(out, f), clip->Sample(f - 480, 0)) << f;
  EXPECT_EQ(Left(out, 680), 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioMixer, StopFadesOutAndFreesTheVoice) {
  AudioMixer mixer;
  auto clip = MakeConstant(48000, 0.5f);
  VoiceId id = mixer.Play(Def(clip.get()));
  RenderFrames(mixer, 10);
  mixer.Stop(id);
  // The id counts as stopped as soon as Stop returns, though the fade is still to be rendered.
  EXPECT_FALSE(mixer.IsPlaying(id));
  auto out = RenderFrames(mixer, 600, 64);
  EXPECT_GT(Left(out, 0), 0.45f);
  for (int f = 1; f < 600; ++f) ASSERT_LE(Left(out, f), Left(out, f - 1) + 1e-7f);
  EXPECT_EQ(Left(out, AudioMixer::kRampFrames + 1), 0.0f);
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  // A voice stopped during its delay is never heard.
  VoiceDef d = Def(clip.get());
  d.delay = 0.5f;
  VoiceId late = mixer.Play(d);
  RenderFrames(mixer, 100);
  mixer.Stop(late);
  // The delay is 24000 frames, so this renders well past the point where the voice would have
  // begun.
  for (float s : RenderFrames(mixer, 48000, 4096)) ASSERT_EQ(s, 0.0f);
}

TEST(AudioMixer, FullPoolCutsTheOldestEffectButNeverMusic) {
  AudioMixer mixer;
  LogCapture log;
  auto clip = MakeConstant(48000, 0.01f);
  VoiceDef music = Def(clip.get(), E_AudioGroup::Music);
  music.loop = true;
  VoiceId musicId = mixer.Play(music);
  std::vector<VoiceId> effects;
  // The music voice already holds one slot, hence the start at 1. Filling the pool exactly must
  // not log anything; only the plays after that have to take over a voice.
  for (int i = 1; i < AudioMixer::kVoiceCount; ++i) effects.push_back(mixer.Play(Def(clip.get())));
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoiceCount);
  EXPECT_TRUE(log.Lines().empty());
  VoiceId extra = mixer.Play(Def(clip.get()));
  VoiceId extra2 = mixer.Play(Def(clip.get()));
  EXPECT_TRUE(mixer.IsPlaying(extra));
  EXPECT_TRUE(mixer.IsPlaying(extra2));
  EXPECT_TRUE(mixer.IsPlaying(musicId));
  EXPECT_FALSE(mixer.IsPlaying(effects[0]));  // the two oldest effects made room
  EXPECT_FALSE(mixer.IsPlaying(effects[1]));
  EXPECT_TRUE(mixer.IsPlaying(effects[2]));
  EXPECT_EQ(log.Count("voices busy"), 1);
  EXPECT_EQ(mixer.HighWaterMark(), AudioMixer::kVoiceCount);
}

TEST(AudioMixer, LoudOverlapIsShapedNotWrapped) {
  AudioMixer mixer;
  auto clip = MakeConstant(1000, 0.9f);
  for (int i = 0; i < 8; ++i) mixer.Play(Def(clip.get()));
  auto out = RenderFrames(mixer, 100);
  // Eight voices at 0.9 add up to 7.2; the output has to come close to full scale without passing
  // it.
  EXPECT_LE(Left(out, 50), 1.0f);
  EXPECT_GT(Left(out, 50), 0.95f);
}

TEST(AudioMixer, StereoClipKeepsItsChannels) {
  AudioMixer mixer;
  auto clip = MakeClip(100, [](int) { return 0.3f; }, 48000, 2);  // right channel is negated
  mixer.Play(Def(clip.get()));
  auto out = RenderFrames(mixer, 50);
  EXPECT_FLOAT_EQ(Left(out, 10), 0.3f);
  EXPECT_FLOAT_EQ(Right(out, 10), -0.3f);
}

}  // namespace
}  // namespace sk
