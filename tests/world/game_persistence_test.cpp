/*
 * Exercises Game saves through a SQLite file on disk, where each Run stands for one start of the
 * program. Values travel from Game's fields through Save_Save and SaveStatistics into the store,
 * and the engine's Tick commits them. One test reopens the file after an orderly end, the other
 * after killing a forked child that was saving in a loop. A reading Run sets the same _GameType as
 * the writer before it loads.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/sqlite_key_value_store.h"
#include "world/game.h"
#include "world/world_registration.h"

namespace sk {
namespace {

class GamePersistenceTest : public ::testing::Test {
 protected:
  GamePersistenceTest() {
    RegisterWorldComponents();
    dir = std::filesystem::temp_directory_path() / ("sk-persist-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    path = (dir / "steel-karma.db").string();
  }
  ~GamePersistenceTest() override { std::filesystem::remove_all(dir); }

  // One "process": an engine with the store opened from disk and a Game.
  struct Run {
    // The store is installed before the Game is created. A constructor cannot use ASSERT_ macros,
    // so a failed open is only recorded and construction goes on.
    explicit Run(const std::string& path) {
      auto r = SqliteKeyValueStore::Open(path);
      EXPECT_EQ(r.status, SqliteKeyValueStore::E_OpenStatus::Ok);
      engine.SetStore(std::move(r.store));
      game = engine.CreateNode("Game")->AddComponent<Game>();
    }
    Engine engine;
    Game* game;
  };
  std::filesystem::path dir;
  std::string path;
};

TEST_F(GamePersistenceTest, SaveRestartLoadForEveryGameType) {
  const E_GameType types[] = {E_GameType::SinglePlayer, E_GameType::ChapterOnly, E_GameType::Survival,
                              E_GameType::FirstTimeTutorial, E_GameType::Tutorial};
  int money = 100;
  for (E_GameType t : types) {
    {
      // The inner scope destroys this Run before the next one opens the same file, so nothing is
      // carried over in memory.
      Run run(path);
      run.game->_GameType = t;
      run.game->SetMoney(money);
      run.game->HealthLevel = E_HealthLevel::Two;
      // Each type stores its own numbers: money 100 gives round 1 and 101 criticals, money 200
      // gives 2 and 201. Reading another type's slot would therefore show.
      run.game->_CurrentSurvivalRound = money / 100;
      run.game->NumberOfCriticals = money + 1;
      run.game->Save_Save();
      run.game->SaveStatistics();
      run.engine.Tick(1.0f / 60.0f);  // the frame's end commits
    }
    Run again(path);
    again.game->_GameType = t;
    again.game->Save_Load();
    again.game->LoadStatistics();
    EXPECT_EQ(again.game->Money(), money);
    EXPECT_EQ(again.game->HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(again.game->CurrentSurvivalRound(), money / 100);
    EXPECT_EQ(again.game->NumberOfCriticals, money + 1);
    EXPECT_TRUE(again.game->IsResumePossible(t));
    money += 100;
  }
}

// A child saves at every "zone entry" with values that all carry the round number; the parent
// kills it at random moments. The store must always hold one whole save.
TEST_F(GamePersistenceTest, KillDuringZoneEntrySavesLeavesOneWholeSave) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 20; ++round) {
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child opens its own store after the fork, because a SQLite connection must not be
    // carried across one.
    if (pid == 0) {
      close(pipefd[0]);
      Run run(path);
      run.game->_GameType = E_GameType::SinglePlayer;
      for (int frame = 1;; ++frame) {
        run.game->SetMoney(frame);
        run.game->_CurrentSurvivalRound = frame;
        run.game->NumberOfInjuries = frame;
        run.game->_Score = frame;
        run.game->Save_Save();
        run.game->SaveStatistics();
        run.engine.Tick(1.0f / 60.0f);
        // The number is sent only after Tick returns, so it acknowledges a finished commit. _exit
        // skips the destructors, which would delete the directory the parent still uses.
        if (write(pipefd[1], &frame, sizeof frame) != sizeof frame) _exit(1);
      }
    }
    // Without this close the parent would itself hold a write end, and the read loop below would
    // never see the end of the pipe.
    close(pipefd[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
    kill(pid, SIGKILL);
    int acked = 0, f;
    while (read(pipefd[0], &f, sizeof f) == sizeof f) acked = f;
    close(pipefd[0]);
    waitpid(pid, nullptr, 0);

    Run check(path);
    check.game->_GameType = E_GameType::SinglePlayer;
    check.game->Save_Load();
    check.game->LoadStatistics();
    int m = check.game->Money();
    // The kill can fall between the commit and the acknowledgement, so with 41 acknowledged, 42 is
    // fine and 40 is not.
    EXPECT_GE(m, acked) << "an acknowledged save was lost";
    EXPECT_EQ(check.game->CurrentSurvivalRound(), m) << "keys of two saves mixed";
    EXPECT_EQ(check.game->NumberOfInjuries, m);
    EXPECT_EQ(check.game->Score(), m);
  }
}

}  // namespace
}  // namespace sk
