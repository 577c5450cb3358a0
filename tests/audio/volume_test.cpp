/*
 * Follows the music and effects levels between the key-value store, the mixer's groups and single
 * audio sources. Levels are stored in decibels under "MusicVolume" and "SFXVolume": the check
 * components convert them to a linear gain for the source on their node, while the audio screen
 * passes them in decibels to its sliders and the mixer and stores slider moves. Components pick up
 * stored levels on their first frame, so a level must be in place by then, or UpdateVolume must be
 * sent afterwards. Two further tests cover a delayed ambience source and a listener that turns
 * with the camera.
 */
#include <cmath>
#include <functional>

#include "audio/audio_listener_behaviour.h"
#include "audio/audio_timer.h"
#include "audio/check_music_volume.h"
#include "audio/check_sfx_volume.h"
#include "audio/mixer_volume.h"
#include "audio/stored_volume.h"
#include "audio_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/render_components.h"
#include "platform/render/ui_slider.h"

namespace sk::test {
namespace {

class VolumeTest : public AudioTest {
 protected:
  // Sliders are render components, so they must be registered before MakeSlider adds one.
  VolumeTest() { RegisterRenderComponents(); }
  KeyValueStore& Store() { return *engine->Store(); }
  // Builds a slider over the valid decibel range that reports its moves by sending `message` to
  // `target`. The fields are filled while the node is inactive, and activating it wakes the slider
  // with them in place.
  UiSlider* MakeSlider(const char* name, const char* message, SceneNode* target) {
    SceneNode* n = engine->CreateNode(name);
    n->SetActive(false);  // the slider reads its message name when it wakes
    auto* s = n->AddComponent<UiSlider>();
    s->minValue = StoredVolume::kMinDb;
    s->maxValue = StoredVolume::kMaxDb;
    s->message = message;
    s->target = target->Handle();
    n->SetActive(true);
    return s;
  }
  float GroupDb(E_AudioGroup g) { return Mixer().GroupVolume(g); }
};

// The stored levels are decibels (the audio screen's sliders); a source takes their linear gain.
TEST_F(VolumeTest, VolumeChecksGiveTheirSourceTheStoredLevel) {
  // Gain is 10^(dB/20): -6.0206 dB gives 0.5 and -20 dB gives 0.1. At -80 dB the formula would
  // give 0.0001, but the bottom of the range counts as silence, and so does anything below it.
  // With nothing stored, the level is 0 dB, a gain of 1.
  const struct {
    bool stored;
    float db;
    float expected;
  } cases[] = {{false, 0, 1.0f}, {true, 0, 1.0f}, {true, -6.0206f, 0.5f}, {true, -20, 0.1f}, {true, -80, 0.0f},
               {true, -120, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(c.db) + " dB" : "nothing stored");
    // Removes the previous case's levels, so each case sees only what it stores.
    Store().DeleteAll();
    if (c.stored) {
      Store().SetFloat("MusicVolume", c.db);
      Store().SetFloat("SFXVolume", c.db);
    }
    SceneNode* music = engine->CreateNode("Music");
    auto* ms = music->AddComponent<AudioSource>();
    music->AddComponent<CheckMusicVolume>();
    SceneNode* sfx = engine->CreateNode("Sfx");
    auto* ss = sfx->AddComponent<AudioSource>();
    sfx->AddComponent<CheckSFXVolume>();
    // A value that no case expects, so a check that never writes its source cannot pass by
    // accident.
    ms->volume = ss->volume = 0.123f;
    Frames(1);
    EXPECT_NEAR(ms->volume, c.expected, 1e-4f);
    EXPECT_NEAR(ss->volume, c.expected, 1e-4f);
    engine->Destroy(music);
    engine->Destroy(sfx);
    Frames(1);
  }
}

// A damaged stored level is read as the nearest valid one, and said once per read.
TEST_F(VolumeTest, AStoredLevelThatIsNoLevelReadsAsTheNearestValidWithOneLine) {
  // What cannot be read as a number falls back to 0 dB, a gain of 1. Numbers are clamped: 1e30 to
  // the top, also a gain of 1, and the huge negative integer to the bottom, which is silence.
  const struct {
    const char* what;
    std::function<void(KeyValueStore&)> put;
    float expected;
  } cases[] = {
      {"NaN", [](KeyValueStore& s) { s.SetFloat("MusicVolume", std::nanf("")); }, 1.0f},
      {"text", [](KeyValueStore& s) { s.SetString("MusicVolume", "loud"); }, 1.0f},
      {"far above", [](KeyValueStore& s) { s.SetFloat("MusicVolume", 1e30f); }, 1.0f},
      {"far below", [](KeyValueStore& s) { s.SetInt("MusicVolume", -2147483647); }, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store().DeleteAll();
    c.put(Store());
    SceneNode* music = engine->CreateNode("Music");
    auto* source = music->AddComponent<AudioSource>();
    music->AddComponent<CheckMusicVolume>();
    // Cleared just before the frame that reads the store, so the count below covers that one read.
    log.Clear();
    Frames(1);
    EXPECT_NEAR(source->volume, c.expected, 1e-4f);
    EXPECT_EQ(log.Count("\"MusicVolume\""), 1);
    engine->Destroy(music);
    Frames(1);
  }
}

TEST_F(VolumeTest, UpdateVolumeReadsTheStoreAgainAndEachCheckReadsOnlyItsKey) {
  SceneNode* n = engine->CreateNode("Music");
  auto* source = n->AddComponent<AudioSource>();
  n->AddComponent<CheckMusicVolume>();
  Frames(1);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  // The effects level goes to silence first; the music check reads again and must still give 1.
  Store().SetFloat("SFXVolume", -80);
  n->SendMessage(Intern("UpdateVolume"), {});
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  Store().SetFloat("MusicVolume", -80);
  // The message is handled within the call, so the new gain is there without running a frame.
  n->SendMessage(Intern("UpdateVolume"), {});
  EXPECT_FLOAT_EQ(source->volume, 0.0f);
}

TEST_F(VolumeTest, AudioScreenShowsStoredLevelsAndPutsThemOnTheMixer) {
  Store().SetFloat("MusicVolume", -12);
  Store().SetFloat("SFXVolume", -30);
  SceneNode* screen = engine->CreateNode("Audio");
  auto* mv = screen->AddComponent<MixerVolume>();
  UiSlider* music = MakeSlider("MusicSlider", "SetMusicLvl", screen);
  UiSlider* sfx = MakeSlider("SfxSlider", "SetSfxLvl", screen);
  // The screen reaches its sliders through these links, which are set before its first frame.
  mv->musicSlider.node = music->Node().Handle();
  mv->sfxSlider.node = sfx->Node().Handle();
  Frames(1);
  EXPECT_FLOAT_EQ(music->value, -12);
  EXPECT_FLOAT_EQ(sfx->value, -30);
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Music), -12);
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Sfx), -30);

  // Moving a slider reaches the mixer at once and the store by the next frame.
  music->SetValue(-40);
  // No frame has run since SetValue, so the slider's message must have reached the mixer within
  // that call.
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Music), -40);
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Sfx), -30);
  Frames(1);
  EXPECT_FLOAT_EQ(Store().GetFloat("MusicVolume"), -40);
  EXPECT_FLOAT_EQ(Store().GetFloat("SFXVolume"), -30);
  sfx->SetValue(0);
  Frames(1);
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Sfx), 0);
  EXPECT_FLOAT_EQ(Store().GetFloat("SFXVolume"), 0);
}

TEST_F(VolumeTest, AudioScreenWithNothingStoredStartsAtUnityAndStoresIt) {
  SceneNode* screen = engine->CreateNode("Audio");
  auto* mv = screen->AddComponent<MixerVolume>();
  UiSlider* music = MakeSlider("MusicSlider", "SetMusicLvl", screen);
  mv->musicSlider.node = music->Node().Handle();
  // Starts the group away from 0 dB, so the check below proves that the screen sets the mixer even
  // when nothing is stored.
  Mixer().SetGroupVolume(E_AudioGroup::Music, -50);
  Frames(1);
  EXPECT_FLOAT_EQ(music->value, 0);
  EXPECT_FLOAT_EQ(GroupDb(E_AudioGroup::Music), 0);
  EXPECT_TRUE(Store().HasKey("MusicVolume"));
  // Nothing moves: no further writes.
  Frames(1);
  // Commit leaves nothing pending, so a pending write after three idle frames could only come from
  // the screen storing an unchanged level again.
  Store().Commit();
  Frames(3);
  EXPECT_FALSE(Store().HasPendingWrites());
}

TEST_F(VolumeTest, AudioTimerStartsItsSourceDelayed) {
  SceneNode* n = engine->CreateNode("Ambience");
  auto* source = n->AddComponent<AudioSource>();
  source->clip = AddClip("Sfx/test_ambience", 2);
  n->AddComponent<AudioTimer>()->delay = 0.5f;
  // Adding the timer starts nothing by itself; the source is started on the next frame.
  EXPECT_FALSE(source->IsPlaying());
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());  // waiting for its delay counts as playing
  // One frame is well short of the 0.5 s delay, so the play position has not moved.
  EXPECT_FLOAT_EQ(source->Time(), 0);
}

// The listener is given no link to the camera node, which carries only its name, so the behaviour
// has to find it. Turning the camera a second time shows that the direction is followed, not just
// copied once.
TEST_F(VolumeTest, ListenerFacesWhereTheCameraLooks) {
  SceneNode* camera = engine->CreateNode("Main Camera");
  SceneNode* ears = engine->CreateNode("Listener");
  ears->AddComponent<AudioListenerBehaviour>();
  camera->SetRotation(Quat::Euler(10, 70, 0));
  Frames(1);
  EXPECT_LT(Angle(ears->Forward(), camera->Forward()), 0.01f);
  camera->SetRotation(Quat::Euler(0, -120, 0));
  Frames(1);
  EXPECT_LT(Angle(ears->Forward(), camera->Forward()), 0.01f);
}

}  // namespace
}  // namespace sk::test
