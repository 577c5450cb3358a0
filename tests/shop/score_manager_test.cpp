/*
 * Opens the score screen on a test engine and reads back what it shows: digit glyphs, minus signs,
 * the fade and the loading plate. The screen takes its numbers from the Game's counters, so a test
 * that needs particular counts sets them before opening it. Opening has lasting effects too: the
 * score scaled by difficulty goes back into the Game, and the counts are added to lifetime totals
 * in the key-value store. Continue ends in a level or menu load, which the recording Game notes
 * down as text.
 */
#include "shop/score_manager.h"

#include <climits>
#include <string>
#include <vector>

#include "hud/sprite_ui.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/scene_node.h"
#include "support/engine_fixture.h"
#include "world/game.h"

namespace sk::test {
namespace {

// A Game that records where the score screen sends the player instead of loading scenes.
class RecordingGame : public Game {
 public:
  // Entries in call order: a level as name@zone, for example level03@0, or plain MainMenu.
  std::vector<std::string> loads;
  void LoadNextLevel(std::string_view next, int zone) override {
    loads.push_back(std::string(next) + "@" + std::to_string(zone));
  }
  void LoadMainMenu() override { loads.push_back("MainMenu"); }
};

// Field order matters, because the tests fill it by position: {1000, 4, 2, 3, 6, 5, 1} is score
// 1000, 4 criticals, 2 knockdowns, and so on. Values left out stay 0.
struct Stats {
  int score = 0, crit = 0, knock = 0, breakBlock = 0, blocked = 0, injuries = 0, deaths = 0;
};

class ScoreTest : public EngineTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  ScoreTest() {
    Input::Current().Feed(InputEvent::Screen(1280, 720));
    game = engine->CreateNode("Game")->AddComponent<RecordingGame>();
  }
  void SetStats(const Stats& s) {
    game->SetScore(s.score);
    game->NumberOfCriticals = s.crit;
    game->NumberOfKnockdowns = s.knock;
    game->NumberOfBreakBlocks = s.breakBlock;
    game->NumberOfBlockedHits = s.blocked;
    game->NumberOfInjuries = s.injuries;
    game->SetNumberOfDeath(s.deaths);
  }
  // Call SetStats first, as the frame run here already fills the rows. It also points ui at the
  // new screen, so Shown reads the screen opened last.
  ScoreManager* Open() {
    SceneNode* n = engine->CreateNode("Score");
    ui = n->AddComponent<SpriteUI>();
    auto* m = n->AddComponent<ScoreManager>();
    m->DefaultSpriteUI.node = n->Handle();
    Frames(1, kDt);
    return m;
  }
  // Neither m nor ui may be used after this; the next Open sets ui again.
  void Close(ScoreManager* m) {
    engine->Destroy(&m->Node());
    Frames(1, kDt);
  }
  // The number a digit group shows, -1 when its digit 0 is hidden.
  int Shown(const GuiNumbers& n) const {
    // Sprites[0] is the units digit, so place grows tenfold per sprite: glyphs 0, 5, 3 add up to 0
    // + 50 + 300 = 350.
    int value = 0, place = 1;
    for (size_t k = 0; k < n.Sprites.size(); ++k, place *= 10) {
      int g = n.GlyphOf(*ui, static_cast<int>(k));
      // A hidden digit ends the number. Hidden units give -1, which keeps a blank group distinct
      // from a shown 0.
      if (g < 0) return k == 0 ? -1 : value;
      value += g * place;
    }
    return value;
  }
  int VisibleDigits(const GuiNumbers& n) const {
    int count = 0;
    for (const SpriteQuad* q : n.Sprites) count += q->visible ? 1 : 0;
    return count;
  }
  static bool MinusShown(const GuiNumbers& n) { return n.Minus && n.Minus->visible; }
  // Adding a half rounds to the nearest frame, so 0.5 s is 30 frames even if the float division
  // lands just below.
  void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f), kDt); }
  // Takes two frames, one held and one released, so that a following call counts as a new press.
  void PressContinue() {
    Input::Current().SetVirtualButton(E_VirtualButton::Continue, true);
    Frames(1, kDt);
    Input::Current().SetVirtualButton(E_VirtualButton::Continue, false);
    Frames(1, kDt);
  }

  RecordingGame* game = nullptr;
  SpriteUI* ui = nullptr;
};

TEST_F(ScoreTest, RowsShowCountsAndPointsAndTheFinalScore) {
  // The first case gives the worth of a count: criticals 25, knockdowns 50, broken blocks 10, and
  // as losses blocked hits 5, injuries 20, deaths 250. Its total is 1000 + 100 + 100 + 30 - 30 -
  // 100 - 250 = 850. A total below zero shows 0 (100 - 500), counts stop at 999, row points at
  // 9999 and the final score at 99999.
  const struct {
    const char* name;
    Stats stats;
    int crit, critPts, knock, knockPts, bb, bbPts, blocked, blockedPts, inj, injPts, deaths, deathPts, final;
  } cases[] = {
      {"a level", {1000, 4, 2, 3, 6, 5, 1}, 4, 100, 2, 100, 3, 30, 6, 30, 5, 100, 1, 250, 850},
      {"nothing happened", {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"more deaths than points", {100, 0, 0, 0, 0, 0, 2}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 500, 0},
      {"counts and points capped", {200000, 1000, 0, 0, 2500, 0, 0}, 999, 9999, 0, 0, 0, 0, 999, 9999, 0, 0, 0, 0,
       99999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetStats(c.stats);
    ScoreManager* m = Open();
    EXPECT_EQ(Shown(m->Kills), c.stats.score > 99999 ? 99999 : c.stats.score);
    EXPECT_EQ(Shown(m->CritCount), c.crit);
    EXPECT_EQ(Shown(m->CritScore), c.critPts);
    EXPECT_EQ(Shown(m->KnockCount), c.knock);
    EXPECT_EQ(Shown(m->KnockScore), c.knockPts);
    EXPECT_EQ(Shown(m->BreakBlockCount), c.bb);
    EXPECT_EQ(Shown(m->BreakBlockScore), c.bbPts);
    EXPECT_EQ(Shown(m->BlockedCount), c.blocked);
    EXPECT_EQ(Shown(m->BlockedScore), c.blockedPts);
    EXPECT_EQ(Shown(m->InjuryCount), c.inj);
    EXPECT_EQ(Shown(m->InjuryScore), c.injPts);
    EXPECT_EQ(Shown(m->DeathCount), c.deaths);
    EXPECT_EQ(Shown(m->DeathScore), c.deathPts);
    EXPECT_EQ(Shown(m->FinalScore), c.final);
    // Losses carry a minus sign, nothing lost shows none; gains never have one.
    EXPECT_EQ(MinusShown(m->BlockedScore), c.blockedPts > 0);
    EXPECT_EQ(MinusShown(m->InjuryScore), c.injPts > 0);
    EXPECT_EQ(MinusShown(m->DeathScore), c.deathPts > 0);
    EXPECT_EQ(m->CritScore.Minus, nullptr);
    Close(m);
  }
}

TEST_F(ScoreTest, ZeroIsASingleDigitAndNoLeadingZerosAreDrawn) {
  // Seven knockdowns at 50 make 350, and the score of 40 brings the total to 390.
  SetStats({40, 0, 7, 0, 0, 0, 0});
  ScoreManager* m = Open();
  EXPECT_EQ(VisibleDigits(m->CritCount), 1);
  EXPECT_EQ(Shown(m->CritCount), 0);
  EXPECT_EQ(VisibleDigits(m->KnockScore), 3);  // 350
  EXPECT_EQ(VisibleDigits(m->Kills), 2);
  EXPECT_EQ(VisibleDigits(m->FinalScore), 3);  // 390
}

TEST_F(ScoreTest, MinusSitsJustLeftOfTheShownDigits) {
  SetStats({0, 0, 0, 0, 6, 0, 0});  // blocked hits: -30 on row 6
  ScoreManager* m = Open();
  // Score column: left ceil(0.764 x 1280) = 978, digits ceil(0.021 x 1280) = 27 wide; row 6 is
  // 6 x 30 below ceil(0.6835 x 720) = 493.
  EXPECT_EQ(ui->SpriteCorner(m->BlockedScore.Sprites[0]), Vec2(978, 313));
  // The tens digit lies one digit width left of the units: 978 - 27 = 951.
  EXPECT_EQ(ui->SpriteCorner(m->BlockedScore.Sprites[1]), Vec2(951, 313));
  // The value 30 fills two places, so the minus takes the third, at 924.
  EXPECT_EQ(ui->SpriteCorner(m->BlockedScore.Minus), Vec2(978 - 2 * 27, 313));
  EXPECT_EQ(m->BlockedScore.Minus->width, 27);
}

TEST_F(ScoreTest, DifficultyScalesTheStoredScore) {
  // The odd score shows that fractions are dropped: 1001 x 0.75 = 750.75 becomes 750, and 1001 x
  // 1.5 = 1501.5 becomes 1501.
  const struct {
    E_GameDifficulty difficulty;
    int score, expected;
  } cases[] = {{E_GameDifficulty::Easy, 1001, 750}, {E_GameDifficulty::Normal, 1001, 1001},
               {E_GameDifficulty::Hard, 1001, 1501}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    game->GameDifficulty = c.difficulty;
    // The score must be set again for each case, since the previous visit left its scaled value in
    // the Game.
    SetStats({c.score});
    ScoreManager* m = Open();
    EXPECT_EQ(game->Score(), c.expected);
    EXPECT_EQ(Shown(m->Kills), c.expected);
    EXPECT_EQ(Shown(m->FinalScore), c.expected);
    Close(m);
  }
}

TEST_F(ScoreTest, LifetimeTotalsStopAtTheTopAndADamagedTotalReadsAsTheNearestValid) {
  KeyValueStore& store = *engine->Store();
  // One below the limit, so this level's 3 criticals would overflow a plain int addition.
  store.SetInt("uniqueSkillCount", INT_MAX - 1);
  store.SetInt("koCount", -40);
  // Text where a number belongs counts as 0, so the total ends at this level's 6 deaths.
  store.SetString("death", "many");
  SetStats({500, 3, 2, 1, 4, 5, 6});
  log.Clear();
  Close(Open());
  EXPECT_EQ(store.GetInt("uniqueSkillCount"), INT_MAX);  // not wrapped negative
  EXPECT_EQ(store.GetInt("koCount"), 2);                 // -40 read as 0, plus this level's 2
  EXPECT_EQ(store.GetInt("death"), 6);
  EXPECT_EQ(log.Count("koCount"), 1);
  EXPECT_EQ(log.Count("death"), 1);
  // Accepts a save point still pending or one already made. The cast holds because the fixture
  // installs a MemoryKeyValueStore.
  EXPECT_TRUE(store.SavePointRequested() || static_cast<MemoryKeyValueStore&>(store).savePoints > 0);
}

TEST_F(ScoreTest, LifetimeTotalsGrowOnEveryVisit) {
  KeyValueStore& store = *engine->Store();
  store.SetInt("koCount", 10);
  SetStats({500, 3, 2, 1, 4, 5, 6});
  // The visit leaves the Game's counters alone, so the second adds the same amounts again: koCount
  // goes 10, 12, 14, and absent keys start from 0.
  for (int visit = 1; visit <= 2; ++visit) Close(Open());
  EXPECT_EQ(store.GetInt("uniqueSkillCount"), 6);
  EXPECT_EQ(store.GetInt("koCount"), 14);
  EXPECT_EQ(store.GetInt("breakBlockCount"), 2);
  EXPECT_EQ(store.GetInt("blockedHits"), 8);
  EXPECT_EQ(store.GetInt("injuries"), 10);
  EXPECT_EQ(store.GetInt("death"), 12);
}

TEST_F(ScoreTest, ScreenFadesInFromBlackOverOneSecond) {
  ScoreManager* m = Open();
  ASSERT_NE(m->Fade, nullptr);
  EXPECT_TRUE(m->Fade->visible);
  Seconds(0.5f);
  EXPECT_NEAR(m->Fade->color.a, 0.5f, 0.03f);
  // Together with the frame in Open this makes 64 frames, just past the one-second fade.
  Seconds(0.55f);
  EXPECT_FALSE(m->Fade->visible);
  EXPECT_FALSE(m->Loading->visible);
  // The fade is drawn over the table, the loading plate over the fade.
  EXPECT_LT(m->Fade->node.Get()->LocalPosition().z, m->Kills.Sprites[0]->node.Get()->LocalPosition().z);
  EXPECT_LT(m->Loading->node.Get()->LocalPosition().z, m->Fade->node.Get()->LocalPosition().z);
}

TEST_F(ScoreTest, ContinueFadesOutThenMovesOnByGameType) {
  const struct {
    E_GameType type;
    const char* expected;
  } cases[] = {{E_GameType::SinglePlayer, "level03@0"},
               {E_GameType::ChapterOnly, "MainMenu"},
               {E_GameType::Survival, "MainMenu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    game->loads.clear();
    game->_GameType = c.type;
    game->NextLevelToLoad = "level03";
    ScoreManager* m = Open();
    // Lets the opening fade finish, so the alpha measured below belongs to the fade out.
    Seconds(1.1f);
    PressContinue();
    PressContinue();  // a second press while leaving changes nothing
    Seconds(0.5f);
    EXPECT_TRUE(game->loads.empty());
    EXPECT_NEAR(m->currentAlpha, 0.55f, 0.05f);  // the presses took a few frames
    Seconds(0.6f);
    EXPECT_TRUE(m->Loading->visible);
    EXPECT_NEAR(m->currentAlpha, 1.0f, 1e-5f);
    // Exactly one entry: the load waited for full black, and the second press did not add another.
    EXPECT_EQ(game->loads, std::vector<std::string>{c.expected});
    Close(m);
  }
}

}  // namespace
}  // namespace sk::test
