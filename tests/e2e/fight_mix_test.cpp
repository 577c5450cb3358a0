// The mix a player hears in a fight: the pilot plays level01 on the headless host until a spawn
// zone's action music runs, then the mixer's group stems are captured for a stretch of fighting.
// Combat effects must stand clearly over the music, and the whole mix must stay out of the
// master's soft clip most of the time. The capture is written to the build tree for listening.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "audio/sound_data_manager.h"
#include "core/agent.h"
#include "level_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "player/autoplay_pilot.h"
#include "sound_analysis.h"

namespace sk {
namespace {

using soundcheck::Signal;

class FightMix : public test::TestLevel {};

TEST_F(FightMix, CombatEffectsSitWellOverTheMusic) {
  Load("level01");
  AudioMixer& mixer = engine->System<AudioMixer>();
  Signal music, sfx, mix;
  for (Signal* s : {&music, &sfx, &mix}) {
    s->rate = mixer.SampleRate();
    s->channels = 2;
  }
  bool capturing = false;
  mixer.SetStemTap([&](const float* const* stems, int frames) {
    if (!capturing) return;
    const float* m = stems[static_cast<int>(E_AudioGroup::Music)];
    const float* e = stems[static_cast<int>(E_AudioGroup::Sfx)];
    music.samples.insert(music.samples.end(), m, m + frames * 2);
    sfx.samples.insert(sfx.samples.end(), e, e + frames * 2);
    for (int i = 0; i < frames * 2; ++i) mix.samples.push_back(m[i] + e[i]);
  });
  AudioSource* source = mission->Music.Get();
  ASSERT_NE(source, nullptr);
  const SoundClip* action = SoundDataManager::Instance() ? SoundDataManager::Instance()->ActionMusic : nullptr;
  ASSERT_NE(action, nullptr);
  AutoplayPilot pilot;
  const int kMaxFrames = 60 * 90, kFightFrames = 60 * 20;
  int f = 0, fought = 0;
  for (; f < kMaxFrames && fought < kFightFrames; ++f) {
    if (Agent* hero = mission->PlayerAgent()) hero->BlackBoard.Invulnerable = true;  // the fight goes on
    capturing = source->clip == action && source->IsPlaying();
    fought += capturing ? 1 : 0;
    pilot.BeforeFrame(*engine, f);
    Frames(1);
  }
  mixer.SetStemTap({});
  ASSERT_GE(fought, kFightFrames) << "no spawn zone's fight in " << kMaxFrames / 60 << " s of the pilot's play";

  const float musicLoudness = soundcheck::Loudness(music), sfxLoudness = soundcheck::Loudness(sfx);
  // Hits stack, but the master's shoulder (above 0.8) is for the odd pile-up, not the norm.
  int overKnee = 0;
  for (float v : mix.samples) overKnee += std::fabs(v) > 0.8f ? 1 : 0;
  std::printf("fight mix over %.1f s: effects %.1f, music %.1f (loudness units), effects over music %.1f dB; "
              "mix peak %.1f dBFS before the master's soft clip, %d samples in it; music below 100 Hz %.0f %%\n",
              mix.Seconds(), sfxLoudness, musicLoudness, sfxLoudness - musicLoudness, soundcheck::PeakDb(mix), overKnee,
              [&] {
                std::array<float, soundcheck::kBandCount> shares;
                float centroid;
                soundcheck::Spectrum(music, shares, centroid);
                return shares[0] * 100;
              }());
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path(SK_TEST_BINARY_DIR) / "mix";
  std::filesystem::create_directories(dir, ec);
  soundcheck::WriteWav((dir / "fight_music.wav").string(), music);
  soundcheck::WriteWav((dir / "fight_sfx.wav").string(), sfx);
  soundcheck::WriteWav((dir / "fight_mix.wav").string(), mix);

  EXPECT_GT(musicLoudness, -50.0f) << "the action music is not heard in the Music group";
  EXPECT_GE(sfxLoudness - musicLoudness, 6.0f);
  EXPECT_LT(overKnee, static_cast<int>(mix.samples.size() / 1000)) << overKnee << " samples in the soft clip";
}

}  // namespace
}  // namespace sk
