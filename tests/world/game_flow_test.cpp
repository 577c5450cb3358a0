/*
 * Drives the Game's start, resume and load calls on an engine with stub scenes, and checks the
 * active scene, the game type and the progress kept in the store. A call only requests a scene;
 * frames must run before it becomes active, which SettleScene does. Game, store and game type
 * carry over from one call to the next within a test, so the order of calls matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/world_registration.h"

namespace sk {
namespace {

// Every scene a flow can load, as empty stubs in a scratch content tree.
class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() {
    RegisterWorldComponents();
    // The process id keeps test processes running at the same time out of one another's directory.
    dir = std::filesystem::temp_directory_path() / ("sk-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The file for level01 holds {"nodes": [{"name": "level01"}]}. The temporary stream closes at
    // the end of the statement, so the files are complete before the engine is created.
    for (const char* s : {"MainMenu", "Loading", "ScoreScreen", "Comics01", "tutorial", "dojo", "level01", "level02",
                          "level03", "level04", "level05", "level06", "level07"})
      std::ofstream(dir / "scenes" / (std::string(s) + ".json")) << R"({"nodes": [{"name": ")" << s << R"("}]})";
    EngineConfig config;
    config.contentDir = dir.string();
    engine = std::make_unique<Engine>(config);
    // Goes in before the Game is added, because the Game reads its levels from the store.
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  ~GameFlowTest() override {
    // Members outlive the destructor's body, so without this reset the engine would still be alive
    // while its content directory is deleted.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // Runs frames until the scene changes stop (a flow may load "Loading", then its target).
  std::string SettleScene() {
    // A fixed number of frames, not a wait: a flow needing more would report a scene it merely
    // passes through.
    for (int i = 0; i < 4; ++i) engine->Tick(1.0f / 60.0f);
    return engine->Scenes().ActiveSceneName();
  }
  KeyValueStore& Store() { return *engine->Store(); }

  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  // Owned by the engine through its node; it dangles once the engine is reset.
  Game* game;
};

TEST_F(GameFlowTest, FirstRunPlaysTheTutorialThenTheStoryStartsWithLevelOne) {
  game->StartNewGame(E_GameDifficulty::Easy);
  EXPECT_EQ(SettleScene(), "tutorial");
  EXPECT_EQ(game->GameType(), E_GameType::FirstTimeTutorial);
  // In memory the levels are those read from the fresh store (0: nothing stored) ...
  EXPECT_EQ(static_cast<int>(game->SwordLevel), 0);
  EXPECT_EQ(game->NextSwordPrice(), 1000) << "a level of 0 counts as One";
  // ... while the stored single-player levels became 1.
  EXPECT_EQ(Store().GetInt("SinglePlayerSword"), 1);
  EXPECT_EQ(Store().GetInt("SinglePlayerCombo5"), 1);
  EXPECT_EQ(Store().GetInt("firstTime"), 1);
  EXPECT_EQ(engine->FindNode("Game"), &game->Node()) << "Game survived the scene change";

  // The same call now leads to the story, as the first run has set firstTime. It also picks up the
  // stored levels of 1, which is why SwordLevel reads One below.
  game->StartNewGame(game->GameDifficulty);
  EXPECT_EQ(SettleScene(), "Comics01");
  EXPECT_EQ(game->GameType(), E_GameType::SinglePlayer);
  EXPECT_EQ(game->SwordLevel, E_SwordLevel::One);
  EXPECT_EQ(game->ComboLevel[3], E_ComboLevel::One);
  EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Easy);
}

struct FlowCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing.
  void (*run)(Game&);
  const char* scene;
  E_GameType type;
};

TEST_F(GameFlowTest, FlowsLoadTheirScenes) {
  // Chapters count from 0, so 2 loads level03. The last three flows leave the game type alone and
  // still show Tutorial from the case before them; reordering the rows would change what they
  // expect.
  const FlowCase cases[] = {
      {"chapter 3", [](Game& g) { g.StartChapterMode(2); }, "level03", E_GameType::SinglePlayer},
      {"survival", [](Game& g) { g.StartSurvivalMode(); }, "dojo", E_GameType::Survival},
      {"survival resume", [](Game& g) { g.ResumeSurvivalMode(); }, "dojo", E_GameType::Survival},
      {"tutorial", [](Game& g) { g.StartTutorial(); }, "tutorial", E_GameType::Tutorial},
      {"main menu", [](Game& g) { g.LoadMainMenu(); }, "MainMenu", E_GameType::Tutorial},
      {"score screen", [](Game& g) { g.LoadScoreScreen(); }, "ScoreScreen", E_GameType::Tutorial},
      {"next level", [](Game& g) { g.LoadNextLevel("level05", 1); }, "level05", E_GameType::Tutorial},
  };
  for (const FlowCase& c : cases) {
    c.run(*game);
    EXPECT_EQ(SettleScene(), c.scene) << c.name;
    EXPECT_EQ(game->GameType(), c.type) << c.name;
  }
  // The zone passed with level05 in the last case.
  EXPECT_EQ(game->CurrentGameZone(), 1);
}

TEST_F(GameFlowTest, ChapterModeKeepsCoinsResetsPositionAndPlaysUnlockedLevels) {
  Store().SetInt("SinglePlayerMoney", 777);
  Store().SetString("SinglePlayerLevel", "level04");
  Store().SetInt("SinglePlayerGameZone", 3);
  // The trailing space is part of the key. These two keys supply the sword and combo levels
  // expected below, while health, with nothing stored, comes out as One.
  Store().SetInt("Sword ", 4);
  Store().SetInt("Combo 0", 3);
  // Choosing chapter 0 overwrites the saved level04 and zone 3 with level01 and zone 0. The
  // results are there as soon as the call returns, so no frames are run.
  game->StartChapterMode(0);
  EXPECT_EQ(game->Money(), 777);
  EXPECT_EQ(Store().GetString("SinglePlayerLevel"), "level01");
  EXPECT_EQ(Store().GetInt("SinglePlayerGameZone"), 0);
  EXPECT_EQ(game->SwordLevel, E_SwordLevel::Four);
  EXPECT_EQ(game->ComboLevel[0], E_ComboLevel::Three);
  EXPECT_EQ(game->HealthLevel, E_HealthLevel::One);
  EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
}

TEST_F(GameFlowTest, ResumeGoesBackToTheSavedLevel) {
  // The save flag goes in with the level and zone, and the resume check below expects a save to be
  // found.
  Store().SetInt("SinglePlayerSaveExist", 1);
  Store().SetString("SinglePlayerLevel", "level06");
  Store().SetInt("SinglePlayerGameZone", 2);
  EXPECT_TRUE(game->IsResumePossible(E_GameType::SinglePlayer));
  game->ResumeSinglePlayer();
  EXPECT_EQ(SettleScene(), "level06");
  EXPECT_EQ(game->CurrentGameZone(), 2);
}

}  // namespace
}  // namespace sk
