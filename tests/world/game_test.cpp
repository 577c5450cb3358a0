/*
 * Checks the rules of Game: its single instance, prices, hit streak, save slots, repair of bad
 * stored values, unlock records and save points. Each test starts with a new Game from the
 * fixture, changes its fields or calls its methods, and then compares either the Game or the keys
 * in the store. No test here sets _GameType, so the slot keys carry the ChapterOnly prefix. Time
 * passes only when a test runs frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/key_value_store.h"
#include "platform/scene_manager.h"
#include "support/engine_fixture.h"
#include "world/game.h"
#include "world/world_registration.h"

namespace sk {
namespace {

class GameTest : public test::EngineTest {
 protected:
  GameTest() {
    RegisterWorldComponents();
    game = engine->CreateNode("Game")->AddComponent<Game>();
  }
  // Dereferences without a check, so the base fixture must have installed a store.
  KeyValueStore& Store() { return *engine->Store(); }
  Game* game;
};

TEST_F(GameTest, SecondGameDestroysItselfAndTheFirstSurvivesSceneLoads) {
  Game* second = engine->CreateNode("Game2")->AddComponent<Game>();
  EXPECT_EQ(Game::Instance(), game);
  // Instance already names the first Game before this frame, but the component count of the second
  // node is checked only after a frame has run.
  Frames(1);
  EXPECT_EQ(engine->FindNode("Game2")->ComponentCount(), 0) << "the second Game removed itself";
  (void)second;
  EXPECT_TRUE(game->Node().SurviveSceneLoad());
  engine->UnloadSceneNodes();
  EXPECT_EQ(Game::Instance(), game);
}

// One purchase: the level and coins before it, whether it is allowed, and both values after it.
// The levels are plain ints so that a row can hold 0, the state with nothing stored.
struct PriceCase {
  const char* what;
  int level;
  int money;
  bool couldBuy;
  int moneyAfter;
  int levelAfter;
};

// One to Two costs 1000 and Four to Five costs 3000. Level 0 is priced as One and steps straight
// to Two.
TEST_F(GameTest, SwordPricesAndSteps) {
  const PriceCase cases[] = {
      {"exactly enough", 1, 1000, true, 0, 2},  {"one short", 1, 999, false, 999, 1},
      {"four to five", 4, 3000, true, 0, 5},    {"maxed whatever the coins", 5, 99999, false, 99999, 5},
      {"nothing stored counts as One", 0, 1000, true, 0, 2},
  };
  for (const PriceCase& c : cases) {
    game->SwordLevel = static_cast<E_SwordLevel>(c.level);
    game->SetMoney(c.money);
    EXPECT_EQ(game->CouldBuySwordLevel(), c.couldBuy) << c.what;
    // Buying happens only after a yes, so the refused rows show that merely asking leaves coins
    // and level alone.
    if (game->CouldBuySwordLevel()) game->BuySwordLevel();
    EXPECT_EQ(game->Money(), c.moneyAfter) << c.what;
    EXPECT_EQ(static_cast<int>(game->SwordLevel), c.levelAfter) << c.what;
  }
  game->SwordLevel = E_SwordLevel::Five;
  EXPECT_TRUE(game->SwordLevelMaxed());
}

TEST_F(GameTest, HealthAndComboPricesAndUnlocksOnlyInSinglePlayer) {
  game->HealthLevel = E_HealthLevel::One;
  game->ComboLevel[2] = E_ComboLevel::Two;
  // Exactly the sum of both prices, so the 3500 coins must end at 0. Both questions are asked
  // before anything is spent.
  game->SetMoney(1500 + 2000);
  EXPECT_TRUE(game->CouldBuyHealthLevel());
  EXPECT_TRUE(game->CouldBuyComboLevel(2));
  // A ChapterOnly game (the initial type) does not touch the unlock records.
  game->BuyHealthLevel();
  game->BuyComboLevel(2);
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(game->HealthLevel, E_HealthLevel::Two);
  EXPECT_EQ(game->ComboLevel[2], E_ComboLevel::Three);
  EXPECT_TRUE(game->ComboLevelMaxed(2));
  // The space at the end belongs to the key, as it does in "Sword " further down.
  EXPECT_FALSE(Store().HasKey("Health "));
  EXPECT_FALSE(Store().HasKey("Combo 2"));
}

TEST_F(GameTest, HitStreakClearsAfterThreeSeconds) {
  Frames(1);
  game->SetHits(5);
  Frames(static_cast<int>(2.9f * 60));  // 2.9 s later: still there
  EXPECT_EQ(game->Hits(), 5);
  // A new hit restarts the wait. The 183 frames that follow last 3.05 s, a little over the limit,
  // so that rounding in the summed frame times cannot decide the result.
  game->SetHits(6);
  Frames(3 * 60 + 3);
  EXPECT_EQ(game->Hits(), 0);
}

TEST_F(GameTest, SaveLoadRoundTripPerGameTypeSlot) {
  engine->Scenes();  // the active scene name is "" here; Save_Save stores it as it is
  game->SetMoney(1234);
  game->SwordLevel = E_SwordLevel::Three;
  game->ComboLevel[5] = E_ComboLevel::Two;
  game->GameDifficulty = E_GameDifficulty::Hard;
  game->_CurrentSurvivalRound = 4;
  game->Save_Save();
  // A slot key is the type's prefix plus the field name, with the index added for combos. These
  // literals pin the stored format: after a renaming, existing saves would no longer be found.
  EXPECT_EQ(Store().GetInt("ChapterOnlySaveExist"), 1);
  EXPECT_EQ(Store().GetInt("ChapterOnlyMoney"), 1234);
  EXPECT_EQ(Store().GetInt("ChapterOnlyCombo5"), 2);
  EXPECT_FALSE(Store().HasKey("SurvivalMoney")) << "slots are per game type";
  // Overwritten first, so that 1234 and Three can only come back from the store.
  game->SetMoney(0);
  game->SwordLevel = E_SwordLevel::One;
  game->Save_Load();
  EXPECT_EQ(game->Money(), 1234);
  EXPECT_EQ(game->SwordLevel, E_SwordLevel::Three);
  EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
  EXPECT_EQ(game->CurrentSurvivalRound(), 4);
  EXPECT_EQ(game->CurrentLevel(), "level01") << "an unknown scene name loads as the first level";
  game->Save_Clear();
  EXPECT_FALSE(game->IsResumePossible(E_GameType::ChapterOnly));
  EXPECT_EQ(Store().GetInt("ChapterOnlyMoney"), 1234) << "clearing keeps coins and levels";
}

// asText selects which of value and text is written; the other one is filler.
struct BadValue {
  const char* key;
  bool asText;
  int value;
  const char* text;
};

// The load pulls numbers to the nearer end of their range: -50 coins become 0, difficulty 7
// becomes Hard, sword 9 becomes Five and zone -3 becomes 0. Text where a number belongs reads as
// 0.
TEST_F(GameTest, BadStoredValuesLoadAsNearestValidWithOneLogLine) {
  const BadValue bad[] = {
      {"ChapterOnlyMoney", false, -50, ""},     {"ChapterOnlyDifficulty", false, 7, ""},
      {"ChapterOnlySword", false, 9, ""},       {"ChapterOnlyHealth", true, 0, "lots"},
      {"ChapterOnlyGameZone", false, -3, ""},
  };
  for (const BadValue& b : bad) {
    if (b.asText) Store().SetString(b.key, b.text);
    else Store().SetInt(b.key, b.value);
  }
  // Cleared just before the load, so the counts below cover only what Save_Load logs.
  log.Clear();
  game->Save_Load();
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
  EXPECT_EQ(game->SwordLevel, E_SwordLevel::Five);
  EXPECT_EQ(static_cast<int>(game->HealthLevel), 0);
  EXPECT_EQ(game->CurrentGameZone(), 0);
  for (const BadValue& b : bad) EXPECT_EQ(log.Count(b.key), 1) << b.key;
  EXPECT_EQ(Store().GetInt("ChapterOnlySword"), 9) << "the stored value itself is left alone";
}

TEST_F(GameTest, StatisticsClearZeroesFieldsToo) {
  game->NumberOfBarrels = 3;
  game->_Score = 700;
  game->SetNumberOfDeath(2);
  game->SaveStatistics();
  EXPECT_EQ(Store().GetInt("ChapterOnlyScore"), 700);
  game->ClearStatistics();
  EXPECT_EQ(game->NumberOfBarrels, 0);
  EXPECT_EQ(game->Score(), 0);
  EXPECT_EQ(game->NumberOfDeath(), 0);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store().GetInt("ChapterOnlyNumberOfBarrels", -1), 0);
}

// The lower unlock comes second on purpose: after 3, unlocking 2 must change nothing. Called
// directly, these methods write their records even in a ChapterOnly game, while a purchase there
// does not.
TEST_F(GameTest, UnlocksOnlyGoUp) {
  game->UnlockMission(3);
  game->UnlockMission(2);
  EXPECT_EQ(game->GetUnlockedMission(), 3);
  EXPECT_EQ(game->GetUnlockedSword(), 1);
  game->UnlockSword(E_SwordLevel::Four);
  game->UnlockSword(E_SwordLevel::Two);
  EXPECT_EQ(Store().GetInt("Sword "), 4);
  game->UnlockCombo(1, E_ComboLevel::Two);
  EXPECT_EQ(Store().GetInt("Combo 1"), 2);
}

TEST_F(GameTest, SavesThePlayerSeesAreSavePointsAndAFailingStoreShows) {
  // The cast is unchecked and holds only while the fixture installs a MemoryKeyValueStore.
  auto& store = static_cast<MemoryKeyValueStore&>(Store());
  struct Case {
    const char* what;
    std::function<void(Game&)> act;
  };
  const Case cases[] = {
      {"zone-entry save", [](Game& g) { g.Save_Save(); }},
      {"cleared save", [](Game& g) { g.Save_Clear(); }},
      {"unlocked sword", [](Game& g) { g.UnlockSword(E_SwordLevel::Two); }},
      {"unlocked mission", [](Game& g) { g.UnlockMission(2); }},
      {"purchase", [](Game& g) {
         g.SetMoney(100000);
         g.BuyHealthLevel();
       }},
      {"main menu", [](Game& g) { g.LoadMainMenu(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The difference counts, since the cases share one store. An action adds exactly one save
    // point however many keys it writes, and Commit uses up the request, so the next case starts
    // without one.
    const int before = store.savePoints;
    c.act(*game);
    EXPECT_TRUE(store.SavePointRequested());
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.savePoints, before + 1);
  }
  // Ordinary writes (statistics during play) are not.
  game->SaveStatistics();
  EXPECT_FALSE(store.SavePointRequested());

  store.failWith = "disk full";
  game->Save_Save();
  log.Clear();
  // Commits happen in Tick, so the failure shows here and not in Save_Save. Over 300 frames, about
  // 5 s of failing, it may be logged only once.
  for (int frame = 0; frame < 300; ++frame) engine->Tick(1.0f / 60);
  EXPECT_TRUE(game->SaveFailing());
  EXPECT_EQ(log.Count("could not save"), 1);
  store.failWith.clear();
  // Runs one frame more than the longest wait between retries, enough for another attempt, and
  // stops early once a commit succeeds.
  for (int frame = 0; frame < KeyValueStore::kMaxRetryGap + 1 && game->SaveFailing(); ++frame) engine->Tick(1.0f / 60);
  EXPECT_FALSE(game->SaveFailing());
  EXPECT_EQ(Store().GetInt("ChapterOnlySaveExist"), 1);
}

}  // namespace
}  // namespace sk
