/*
 * Checks the per-level sound table from loading to playback. A table gets its file names and
 * settings, the first frame runs its Start, and the results are read both from its own fields and
 * from the static links it publishes: GameLinks, SoundDataManager::Instance() and
 * ISoundDataManager::Instance(). Those links live outside the scene, so clearing them is tested as
 * carefully as setting them. Other tests fill clip fields directly for lookups, random clicks and
 * shop sounds, and the last hands the published settings to a Mission.
 */
#include "audio/sound_data_manager.h"

#include "audio_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/random.h"
#include "world/game.h"
#include "world/game_links.h"
#include "world/mission.h"
#include "world/world_registration.h"

namespace sk::test {
namespace {

class SoundTableTest : public AudioTest {
 protected:
  // The clips sit under "Music/" while the table is given bare names such as "test_calm", so a
  // test sees these pointers only if the table adds the folder itself.
  SoundTableTest() {
    calm = AddClip("Music/test_calm");
    action = AddClip("Music/test_action");
  }
  // Injected values are static and would carry over into the next test if an ASSERT ended this one
  // early.
  ~SoundTableTest() override { Random::ClearInjected(); }
  // A sound table as a level carries it; Start runs on the first frame.
  SoundDataManager* MakeTable(const char* calmFile = "test_calm", const char* actionFile = "test_action") {
    // The caller has until the next Frames call to change settings, because the names are loaded
    // and the settings published on that frame.
    SceneNode* n = engine->CreateNode("Sounds");
    auto* t = n->AddComponent<SoundDataManager>();
    t->CalmFilename = calmFile;
    t->ActionFilename = actionFile;
    return t;
  }
  const SoundClip* calm = nullptr;
  const SoundClip* action = nullptr;
};

TEST_F(SoundTableTest, LevelStartLoadsBothTracksAndPublishesTheirSettings) {
  SoundDataManager* t = MakeTable();
  t->CalmMusicVolume = 0.6f;
  t->CalmMusicFadeOutTime = 0.25f;
  t->ActionMusicFadeInTime = 0.75f;
  Frames(1);
  EXPECT_EQ(t->CalmMusic, calm);
  EXPECT_EQ(t->ActionMusic, action);
  EXPECT_EQ(GameLinks::calmMusic.clip, calm);
  EXPECT_FLOAT_EQ(GameLinks::calmMusic.volume, 0.6f);
  EXPECT_FLOAT_EQ(GameLinks::calmMusic.fadeOutTime, 0.25f);
  // Not set above, so the 0.4 s here and the action volume of 1.0 below are the table's defaults
  // passing through.
  EXPECT_FLOAT_EQ(GameLinks::calmMusic.fadeInTime, 0.4f);
  EXPECT_EQ(GameLinks::actionMusic.clip, action);
  EXPECT_FLOAT_EQ(GameLinks::actionMusic.volume, 1.0f);
  EXPECT_FLOAT_EQ(GameLinks::actionMusic.fadeInTime, 0.75f);
  EXPECT_EQ(SoundDataManager::Instance(), t);
  EXPECT_EQ(ISoundDataManager::Instance(), t);
  EXPECT_EQ(GameLinks::sounds, t);
}

TEST_F(SoundTableTest, MissingMusicLeavesTheClipEmptyWithoutFailing) {
  // Two kinds of absence: a name that matches no clip, which must be named in the log, and an
  // empty name. Both leave a null clip.
  SoundDataManager* t = MakeTable("no_such_track", "");
  Frames(1);
  EXPECT_EQ(t->CalmMusic, nullptr);
  EXPECT_EQ(t->ActionMusic, nullptr);
  EXPECT_EQ(GameLinks::calmMusic.clip, nullptr);
  EXPECT_TRUE(log.Contains("no_such_track"));
}

TEST_F(SoundTableTest, LeavingTheSceneOrDestroyingTheTableClearsEveryLink) {
  // The second round also shows that a new table can publish again after the links were cleared.
  for (bool byGame : {true, false}) {
    SCOPED_TRACE(byGame ? "Game clears the scene singletons" : "the table is destroyed");
    SoundDataManager* t = MakeTable();
    Frames(1);
    ASSERT_EQ(GameLinks::calmMusic.clip, calm);
    if (byGame)
      Game::ClearInstances();
    else
      engine->Destroy(&t->Node());
    // Lets a destroyed node go; in the other case the table is still alive, and this frame shows
    // it does not publish itself again.
    Frames(1);
    EXPECT_EQ(SoundDataManager::Instance(), nullptr);
    EXPECT_EQ(ISoundDataManager::Instance(), nullptr);
    EXPECT_EQ(GameLinks::sounds, nullptr);
    EXPECT_EQ(GameLinks::calmMusic.clip, nullptr);
    EXPECT_EQ(GameLinks::actionMusic.clip, nullptr);
    // Clearing the links left the node in the scene, so it is removed here and the next round
    // starts with a single table.
    if (byGame) engine->Destroy(&t->Node());
    Frames(1);
  }
}

// No frame runs here: the lookups read the table's fields as they are, without needing Start.
TEST_F(SoundTableTest, TableLookups) {
  SoundDataManager* t = MakeTable();
  const SoundClip* health = AddClip("Ui/test_health");
  const SoundClip* sword = AddClip("Ui/test_sword");
  const SoundClip* combo = AddClip("Ui/test_combo");
  t->ShopBuyHealth = health;
  t->ShopBuySword = sword;
  t->ShopBuyCombo = combo;
  t->knockDownSound = AddClip("Sfx/test_knock");
  t->fatalitySound = AddClip("Sfx/test_fatal");
  using E = GameSounds::E_ShopClip;
  const struct {
    E clip;
    const SoundClip* expected;
  } cases[] = {{E::ShopBuyHealth, health}, {E::ShopBuySword, sword}, {E::ShopBuyCombo, combo}};
  for (const auto& c : cases) EXPECT_EQ(t->ShopClip(c.clip), c.expected);
  const ISoundDataManager& core = *t;
  EXPECT_EQ(core.KnockDownSound(), t->knockDownSound);
  EXPECT_EQ(core.FatalitySound(), t->fatalitySound);
  EXPECT_TRUE(SoundDataManager::IsSwitchingMusic());
}

TEST_F(SoundTableTest, ControlSoundPicksUniformlyAndNoneWhenEmpty) {
  SoundDataManager* t = MakeTable();
  EXPECT_EQ(t->ControlSound(), nullptr);
  const SoundClip* clicks[] = {AddClip("Ui/c1"), AddClip("Ui/c2"), AddClip("Ui/c3")};
  t->ControlSounds.assign(std::begin(clicks), std::end(clicks));
  for (int draw = 0; draw < 3; ++draw) {
    // The injected number is used as the index, so 0 gives c1 and 2 gives c3.
    Random::InjectInt(draw);
    EXPECT_EQ(t->ControlSound(), clicks[draw]) << "draw " << draw;
  }
  Random::ClearInjected();
  bool seen[3] = {};
  for (int i = 0; i < 200; ++i)
    for (int k = 0; k < 3; ++k) seen[k] |= t->ControlSound() == clicks[k];
  // Each clip was compared against 200 separate draws; with a uniform pick, the chance of one
  // never matching is (2/3)^200, practically zero.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(SoundTableTest, ShopPurchasePlaysItsClipOnceAtTheGivenPlace) {
  SoundDataManager* t = MakeTable();
  t->ShopBuySword = AddClip("Ui/test_sword", 2);
  Frames(1);
  // Counted relative to this value, so voices already playing do not matter.
  const int before = Mixer().ActiveVoices();
  t->PlayShopClip(GameSounds::E_ShopClip::ShopBuySword, {1, 2, 3});
  EXPECT_EQ(Mixer().ActiveVoices(), before + 1);
  // The sound plays from a source at or below the table's node, and that source is moved to the
  // requested position.
  auto* source = t->Node().GetComponentInChildren<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Node().Position(), Vec3(1, 2, 3));
  t->PlayShopClip(GameSounds::E_ShopClip::ShopBuyHealth, {});  // no clip set: nothing
  EXPECT_EQ(Mixer().ActiveVoices(), before + 1);
}

// The mission switches tracks with the table's settings: calm when the level starts, action while
// a spawn zone fights, each with its own volume and fades.
TEST_F(SoundTableTest, MissionSwitchesBetweenCalmAndActionWithTheirVolumes) {
  RegisterWorldComponents();
  SoundDataManager* t = MakeTable();
  t->CalmMusicVolume = 0.5f;
  t->ActionMusicVolume = 0.9f;
  SceneNode* m = engine->CreateNode("Mission");
  auto* music = m->AddComponent<AudioSource>();
  // The test clips last 0.5 s, less than the time each step waits, so without looping the new
  // track could run out before IsPlaying is checked.
  music->loop = true;
  auto* mission = m->AddComponent<Mission>();
  mission->Music.node = m->Handle();
  Frames(1);

  struct Step {
    const MissionMusic& settings;
    const SoundClip* clip;
    float volume;
  };
  // Going back to calm shows that the action track's 0.9 does not linger on the source.
  const Step steps[] = {{GameLinks::calmMusic, calm, 0.5f}, {GameLinks::actionMusic, action, 0.9f},
                        {GameLinks::calmMusic, calm, 0.5f}};
  for (const Step& s : steps) {
    mission->SetNewMusic(s.settings.clip, s.settings.volume, s.settings.fadeOutTime, s.settings.fadeInTime);
    Frames(70);  // 0.4 s out and 0.4 s in, with room to spare
    EXPECT_EQ(music->clip, s.clip);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, s.volume);
  }
}

}  // namespace
}  // namespace sk::test
