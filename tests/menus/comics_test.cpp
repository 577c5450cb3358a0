#include <algorithm>

#include "menus/comix_level.h"
#include "menus/load_next_level_continue.h"
#include "menus/proverb_script.h"
#include "menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "world/achievements.h"

namespace sk::test {
namespace {

class ComicsTest : public MenuTest {
 protected:
  // A comic: camera at the origin looking +z, a tappable box straight ahead on `layer`.
  ComixLevel* Make(const char* level = "Comics03", int layer = ComixLevel::GameID) {
    // Set before the comic opens, since what it records depends on the current level.
    game->SetCurrentLevel(level);
    SceneNode* cam = Node("Main Camera");
    cam->AddComponent<Camera>();
    SceneNode* sign = Node("Sign");
    sign->SetLayer(layer);
    // Five units straight ahead of the camera, so a tap in the middle of the screen meets the 2 x
    // 2 box.
    sign->SetPosition({0, 0, 5});
    sign->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    SceneNode* n = Node("Comic");
    n->SetActive(false);
    comic = n->AddComponent<ComixLevel>();
    comic->NextLevel = "level03";
    comic->StartGameButton = Node("StartButton")->Handle();
    SceneNode* music = Node("Music");
    music->AddComponent<AudioSource>();
    comic->Music.node = music->Handle();
    // Switched on last, once the next level, the button and the music are linked. The frame after
    // it lets the comic start.
    n->SetActive(true);
    Frames(1);
    return comic;
  }
  // Needs the camera and the sign that Make() sets up.
  void TapCentre() { Tap({640, 360}); }
  // Null until Make() runs; tests that build their own comic use a local pointer instead.
  ComixLevel* comic = nullptr;
};

TEST_F(ComicsTest, OnlyAStoryGameIsSavedWhenTheComicOpens) {
  struct Case {
    E_GameType type;
    bool saved;
  } cases[] = {{E_GameType::SinglePlayer, true}, {E_GameType::ChapterOnly, false}, {E_GameType::Survival, false},
               {E_GameType::Tutorial, false}};
  for (const Case& c : cases) {
    game->calls.clear();
    game->_GameType = c.type;
    SceneNode* n = Node("Comic");
    n->AddComponent<ComixLevel>();
    Frames(1);
    // The empty check comes first because front() on an empty list is undefined. The save has to
    // be the first call made.
    EXPECT_EQ(!game->calls.empty() && game->calls.front() == "Save_Save", c.saved) << static_cast<int>(c.type);
    engine->Destroy(n);
    Frames(1);
  }
}

TEST_F(ComicsTest, TheLastComicRecordsTheDifficultyAndAllThreeEarnTheAchievement) {
  // The store is kept between rounds, so order matters: Hard comes last and completes the three
  // difficulties.
  struct Step {
    E_GameDifficulty difficulty;
    int achievement;  // the last hook call, -1 none
  } steps[] = {{E_GameDifficulty::Normal, -1}, {E_GameDifficulty::Easy, 9}, {E_GameDifficulty::Hard, 23}};
  const char* keys[] = {"Easy", "Normal", "Hard"};
  for (const Step& s : steps) {
    // Resets the last recorded unlock, so -1 afterwards means that this round unlocked nothing.
    Achievements::UnlockAchievement(-1);
    game->GameDifficulty = s.difficulty;
    game->SetCurrentLevel("comics08");
    SceneNode* n = Node("Comic");
    n->AddComponent<ComixLevel>();
    Frames(1);
    // The enum value indexes keys, so the array must stay in the enum's order.
    EXPECT_EQ(Store().GetInt(keys[static_cast<int>(s.difficulty)]), 1);
    EXPECT_EQ(Achievements::LastUnlocked(), s.achievement) << static_cast<int>(s.difficulty);
    engine->Destroy(n);
    Frames(1);
  }
  // Another comic records nothing.
  Store().DeleteAll();
  // The difficulty is still Hard from the last round, so "Hard" is the key a wrong write would
  // leave. The loop had stored it too, hence the wipe first.
  game->SetCurrentLevel("Comics05");
  Node("Comic")->AddComponent<ComixLevel>();
  Frames(1);
  EXPECT_FALSE(Store().HasKey("Hard"));
}

TEST_F(ComicsTest, StartButtonAfterFiveSecondsButTheTapWorksAtOnce) {
  Make();
  SceneNode* start = engine->FindNode("StartButton");
  // The two waits end at 4.9 and 5.1 s, one on each side of the five-second mark.
  Seconds(4.9f);
  EXPECT_FALSE(start->ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(start->ActiveSelf());

  game->calls.clear();
  // The first comic goes so that the tap has one listener. Its sign and camera stay and serve the
  // second comic, while the comic pointer is no longer valid.
  engine->Destroy(&comic->Node());
  Frames(1);
  SceneNode* n = Node("Comic2");
  n->SetActive(false);
  auto* again = n->AddComponent<ComixLevel>();
  again->NextLevel = "level03";
  n->SetActive(true);
  Frames(1);
  TapCentre();
  EXPECT_TRUE(again->IsLeaving());
  EXPECT_TRUE(game->calls.empty()) << "the music fades first";
  // Time for the fade to end and the level to be asked for.
  Seconds(0.35f);
  EXPECT_EQ(game->Last(), "LoadNextLevel level03 0");
}

TEST_F(ComicsTest, OnlyTheGameLayerLeaves) {
  Make("Comics02", ComixLevel::NextID);
  TapCentre();
  // Longer than the 0.35 s that leaving takes elsewhere, so a tap wrongly accepted would have
  // recorded a call by now.
  Seconds(0.5f);
  EXPECT_FALSE(comic->IsLeaving());
  EXPECT_TRUE(game->calls.empty());
}

TEST_F(ComicsTest, WhereLeavingLeadsDependsOnTheGameType) {
  struct Case {
    E_GameType type;
    const char* call;
  } cases[] = {{E_GameType::Tutorial, "LoadMainMenu"},
               {E_GameType::FirstTimeTutorial, "StartNewGame Hard"},
               {E_GameType::SinglePlayer, "LoadNextLevel level03 0"},
               {E_GameType::ChapterOnly, "LoadNextLevel level03 0"}};
  for (const Case& c : cases) {
    game->_GameType = c.type;
    // The first-time tutorial passes the difficulty on, so it is fixed here to match "StartNewGame
    // Hard".
    game->GameDifficulty = E_GameDifficulty::Hard;
    game->calls.clear();
    SceneNode* n = Node("Comic");
    n->SetActive(false);
    auto* k = n->AddComponent<ComixLevel>();
    k->NextLevel = "level03";
    n->SetActive(true);
    Frames(1);
    Send(n, "LoadNextLevelButton");
    Send(n, "LoadNextLevelButton");  // a second press while leaving changes nothing
    Seconds(0.4f);
    EXPECT_EQ(game->Last(), c.call) << static_cast<int>(c.type);
    // Last() alone would miss a repeated call, so the count shows that the second press added
    // none.
    EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), c.call), 1);
    engine->Destroy(n);
    Frames(1);
  }
}

TEST_F(ComicsTest, MusicFadesInToItsCeilingAndOutWhenLeaving) {
  Make();
  AudioSource* music = comic->Music.Get();
  // Read part-way up, to tell a gradual rise from a jump to the ceiling.
  Seconds(0.1f);
  EXPECT_GT(music->volume, 0.1f);
  EXPECT_LT(music->volume, 0.4f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(music->volume, ComixLevel::MaxMusicVolume);
  Send(&comic->Node(), "LoadNextLevelButton");
  // The same check on the way down; silence is due 0.3 s after leaving.
  Seconds(0.1f);
  EXPECT_LT(music->volume, 0.4f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(music->volume, 0);
}

TEST_F(ComicsTest, EndScreenContinueGoesOnOnlyForChaptersAndSurvival) {
  struct Case {
    E_GameType type;
    bool goes;
  } cases[] = {{E_GameType::ChapterOnly, true}, {E_GameType::Survival, true}, {E_GameType::SinglePlayer, false}};
  for (const Case& c : cases) {
    game->_GameType = c.type;
    // The end screen takes its target from the game, where the comic has its own NextLevel.
    game->NextLevelToLoad = "level05";
    game->calls.clear();
    SceneNode* n = Node("End");
    n->AddComponent<loadNextLevel>();
    Frames(1);
    // Held for one frame and released, so a single press has to be enough.
    In().SetVirtualButton(E_VirtualButton::Continue, true);
    Frames(1);
    In().SetVirtualButton(E_VirtualButton::Continue, false);
    // The checks at 0.9 and 1.1 s enclose a delay of about a second. In a story game Last() stays
    // empty.
    Seconds(0.9f);
    EXPECT_TRUE(game->calls.empty());
    Seconds(0.2f);
    EXPECT_EQ(game->Last(), c.goes ? "LoadNextLevel level05 1" : "") << static_cast<int>(c.type);
    engine->Destroy(n);
    Frames(1);
  }
}

TEST_F(ComicsTest, OneProverbIsShown) {
  SceneNode* n = Node("Proverbs");
  n->SetActive(false);
  auto* p = n->AddComponent<ProverbScript>();
  for (int i = 0; i < 15; ++i) p->ProverbList.push_back(Node("Proverb")->Handle());
  // Fixes the draw to index 11. It is injected before the node is switched on, because the choice
  // is made as the script starts.
  Random::InjectInt(11);
  n->SetActive(true);
  Frames(1);
  // Drops injected values that were not drawn, so they can't reach a later test.
  Random::ClearInjected();
  EXPECT_EQ(p->Shown(), 11);
  // The other fourteen must be inactive, not just the chosen one active.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(p->ProverbList[i].Get()->ActiveSelf(), i == 11);
}

}  // namespace
}  // namespace sk::test
