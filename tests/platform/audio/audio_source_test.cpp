#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// An engine without a sound device: the mixer renders each frame's audio into the tap.
class AudioSourceTest : public test::EngineTest {
 protected:
  AudioSourceTest() : mixer(engine->System<AudioMixer>()) {
    mixer.SetOutputTap([this](const float* s, int frames) { heard.insert(heard.end(), s, s + frames * 2); });
  }
  AudioSource* MakeSource(const char* name, Vec3 position = {}) {
    SceneNode* n = engine->CreateNode(name);
    n->SetPosition(position);
    return n->AddComponent<AudioSource>();
  }
  float PeakLeft() const {
    float p = 0;
    for (size_t i = 0; i < heard.size(); i += 2) p = std::max(p, std::fabs(heard[i]));
    return p;
  }
  AudioMixer& mixer;
  std::vector<float> heard;
};

// Where nothing listens, clips are lengths only: a voice of one plays silence for exactly as long
// as the audible clip would, and a looping one goes on until stopped.
TEST_F(AudioSourceTest, SilentClipsKeepTheTimeOfAudibleOnes) {
  auto audible = test::MakeConstant(4800, 0.5f);  // 100 ms
  SoundClip silent("silent", 1, 48000, 4800);
  ASSERT_TRUE(silent.Silent());
  AudioSource* a = MakeSource("A");
  AudioSource* s = MakeSource("S");
  a->clip = audible.get();
  s->clip = &silent;
  a->Play();
  s->Play();
  for (int f = 0; f < 12; ++f) {
    EXPECT_EQ(s->IsPlaying(), a->IsPlaying()) << "frame " << f;
    EXPECT_NEAR(s->Time(), a->Time(), 1e-4f) << "frame " << f;
    Frames(1);
  }
  EXPECT_FALSE(s->IsPlaying());
  a->Stop();
  heard.clear();
  s->loop = true;
  s->Play();
  Frames(30);  // half a second: five times the clip
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(PeakLeft(), 0.0f);
  s->Stop();
  Frames(1);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, HeadlessFramesRenderInRealTimeAndOneShotsEnd) {
  auto clip = test::MakeConstant(2400, 0.5f);  // 50 ms
  AudioSource* s = MakeSource("S");
  s->clip = clip.get();
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  Frames(1);
  EXPECT_EQ(heard.size(), 800u * 2);  // 1/60 s at 48 kHz
  EXPECT_FLOAT_EQ(heard[0], 0.5f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 800.0f / 48000, 1e-5f);
  Frames(3);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(heard[2400 * 2], 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsOneShotsOverlapAndStopEndsAll) {
  auto clip = test::MakeConstant(48000, 0.1f);
  AudioSource* s = MakeSource("S");
  s->clip = clip.get();
  s->Play();
  s->Play();  // restarts: the first start fades out under the new one
  s->PlayOneShot(clip.get());
  s->PlayOneShot(clip.get(), 2.0f);
  Frames(1);
  EXPECT_EQ(mixer.ActiveVoices(), 3);
  EXPECT_NEAR(heard[2 * AudioMixer::kRampFrames + 2], 0.1f + 0.1f + 0.2f, 1e-6f);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  Frames(1);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, FieldsAreFollowedWhilePlaying) {
  auto clip = test::MakeConstant(48000, 0.4f);
  AudioSource* s = MakeSource("S");
  s->clip = clip.get();
  s->loop = true;
  s->Play();
  Frames(1);
  s->volume = 0.5f;
  heard.clear();
  Frames(1);
  EXPECT_NEAR(heard.back(), 0.2f, 1e-5f);
  s->mute = true;
  heard.clear();
  Frames(1);
  EXPECT_NEAR(heard.back(), 0.0f, 1e-6f);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayCountsAudioTime) {
  auto clip = test::MakeConstant(4800, 0.3f);
  AudioSource* s = MakeSource("S");
  s->clip = clip.get();
  s->PlayDelayed(0.05f);  // 2400 frames: three frames of 800
  EXPECT_TRUE(s->IsPlaying());
  Frames(3);
  EXPECT_EQ(PeakLeft(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(heard[2400 * 2], 0.3f);
}

TEST_F(AudioSourceTest, MissingClipIsSilentAndInactiveSourcesRefuse) {
  AudioSource* s = MakeSource("S");
  s->Play();  // a level whose music resource is missing
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(log.Lines().empty());
  auto clip = test::MakeConstant(4800, 0.3f);
  s->clip = clip.get();
  s->Node().SetActive(false);
  s->Play();
  EXPECT_EQ(log.Count("cannot play"), 1);
  s->PlayOneShot(nullptr);
  EXPECT_EQ(log.Count("without a clip"), 1);
  Frames(2);
  EXPECT_EQ(PeakLeft(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsItsSounds) {
  auto clip = test::MakeConstant(48000, 0.3f);
  AudioSource* a = MakeSource("A");
  AudioSource* b = MakeSource("B");
  a->clip = b->clip = clip.get();
  a->Play();
  b->PlayOneShot(clip.get());
  a->SetEnabled(false);
  engine->Destroy(&b->Node());
  Frames(2);  // the node is freed at the end of the first frame
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenLive) {
  auto clip = test::MakeConstant(48000, 0.3f);
  SceneNode* n = engine->CreateNode("N");
  n->SetActive(false);
  auto* s = n->AddComponent<AudioSource>();
  s->clip = clip.get();
  s->playOnAwake = true;
  EXPECT_FALSE(s->IsPlaying());
  n->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DistanceAndSideForTheListener) {
  SceneNode* ears = engine->CreateNode("Ears");
  ears->AddComponent<AudioListener>();
  auto clip = test::MakeConstant(48000, 0.5f);
  struct Case {
    Vec3 position;
    float blend, left, right;
  } cases[] = {
      {{0, 0, 0.5f}, 1, 1, 1},           // inside the minimum distance, straight ahead
      {{0, 0, 2}, 1, 0.5f, 0.5f},        // twice the minimum distance: -6 dB
      {{0, 0, 4}, 1, 0.25f, 0.25f},
      {{2, 0, 0}, 1, 0.5f * 0.2f, 0.5f},  // on the right: the left ear hears less
      {{-2, 0, 0}, 1, 0.5f, 0.5f * 0.2f},
      {{0, 0, 50}, 1, 0, 0},             // beyond the maximum distance
      {{0, 0, 50}, 0, 1, 1},             // a plain stereo sound ignores distance
      {{0, 0, 2}, 0.5f, 0.75f, 0.75f},
  };
  for (const Case& c : cases) {
    AudioSource* s = MakeSource("S", c.position);
    s->clip = clip.get();
    s->spatialBlend = c.blend;
    s->Play();
    heard.clear();
    Frames(1);
    EXPECT_NEAR(heard[0], 0.5f * c.left, 1e-4f) << c.position.x << "," << c.position.z << " blend " << c.blend;
    EXPECT_NEAR(heard[1], 0.5f * c.right, 1e-4f) << c.position.x << "," << c.position.z << " blend " << c.blend;
    s->Stop();
    engine->Destroy(&s->Node());
    Frames(1);
  }
  // The listener turned to face +x: the sound at +x is now straight ahead.
  ears->SetRotation(Quat::Euler(0, 90, 0));
  AudioSource* s = MakeSource("S", {2, 0, 0});
  s->clip = clip.get();
  s->spatialBlend = 1;
  s->Play();
  heard.clear();
  Frames(1);
  EXPECT_NEAR(heard[0], 0.25f, 1e-4f);
  EXPECT_NEAR(heard[1], 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, MovingSourceGlidesAndSecondListenerIsReported) {
  engine->CreateNode("Ears")->AddComponent<AudioListener>();
  auto clip = test::MakeConstant(48000, 0.5f);
  AudioSource* s = MakeSource("S", {0, 0, 1});
  s->clip = clip.get();
  s->spatialBlend = 1;
  s->loop = true;
  s->Play();
  Frames(1);
  s->Node().SetPosition({0, 0, 2});
  heard.clear();
  Frames(1);
  EXPECT_GT(heard[0], 0.49f);  // still gliding from the old level
  EXPECT_NEAR(heard.back(), 0.25f, 1e-4f);
  engine->CreateNode("Ears2")->AddComponent<AudioListener>();
  EXPECT_EQ(log.Count("audio listeners"), 1);
}

}  // namespace
}  // namespace sk
