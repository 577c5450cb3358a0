// The fight feedback: health bar length, combo chain, hit streak and combo name timing, coin
// count-up, blood on the screen.
#include <gtest/gtest.h>

#include <vector>

#include "hud/gui_blood.h"
#include "hud/gui_combat_progress.h"
#include "hud/gui_elements.h"
#include "hud/hud_words.h"
#include "hud_fixture.h"
#include "platform/render/text_renderer.h"
#include "platform/random.h"

namespace sk {
namespace {

class GuiHudTest : public test::HudTest {
 protected:
  void SetUp() override {
    MakeHud(true);
    gui->Reset();  // as the mission does when the level starts
    Frames(1, kDt);
  }
  void TearDown() override { Random::ClearInjected(); }
  GuiHud& hud() { return gui->Hud; }
  int Glyph(int digit) { return hud().SpriteHitNumbers.GlyphOf(*ui, digit); }
  int Money() {
    const GuiNumbers& n = hud().SpriteMoneyNumbers;
    int v = 0;
    for (int k = static_cast<int>(n.Sprites.size()) - 1; k >= 0; --k)
      if (n.GlyphOf(*ui, k) >= 0) v = v * 10 + n.GlyphOf(*ui, k);
    return v;
  }
  int AtlasLeft(const SpriteQuad* q) { return static_cast<int>(q->uvLowerLeft.x * 1024 + 0.5f); }
};

TEST_F(GuiHudTest, HealthBarLengthFollowsUpgradeAndFillFollowsHealth) {
  struct Case {
    E_HealthLevel level;
    float current, max;
    float fill;  // pixels; 0: hidden
    float track;
  } cases[] = {
      {E_HealthLevel::One, 50, 100, 68, 136},     {E_HealthLevel::Two, 50, 100, 102, 204},
      {E_HealthLevel::Three, 100, 100, 272, 272}, {E_HealthLevel::Three, 0, 100, 0, 272},
      {E_HealthLevel::One, 150, 100, 136, 136},  // overhealed: a full bar, never longer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    game->HealthLevel = c.level;
    gui->SetHealthPercent(c.current, c.max);
    EXPECT_EQ(hud().SpriteHealth->visible, c.fill > 0);
    if (c.fill > 0) {
      EXPECT_FLOAT_EQ(hud().SpriteHealth->width, c.fill);
    }
    EXPECT_TRUE(hud().SpriteHealthBar->visible);
    EXPECT_FLOAT_EQ(hud().SpriteHealthBar->width, c.track);
    EXPECT_EQ(Corner(hud().SpriteHealth), Vec2(159, 647));  // grows from its left end
  }
}

TEST_F(GuiHudTest, HiddenHudIgnoresHealthHitsCoinsAndBloodButFollowsTheChain) {
  hud().Hide();
  float width = hud().SpriteHealth->width;
  gui->SetHealthPercent(10, 100);
  gui->SetHitsCount(5);
  gui->SetMoney(0, 40);
  gui->ShowBloodSplash();
  Seconds(1);
  EXPECT_EQ(hud().SpriteHealth->width, width);
  EXPECT_FALSE(hud().SpriteHitNumbers.Sprites[0]->visible);
  EXPECT_FALSE(hud().SpriteMoneyNumbers.Sprites[0]->visible);
  EXPECT_TRUE(hud().BloodSplashes.GuiSpritesInUse.empty());
  gui->ShowComboProgress({E_AttackType::X});
  EXPECT_TRUE(hud().SpriteComboProgress[0]->visible);
}

TEST_F(GuiHudTest, ChainShowsCapsAroundPressesNewestFirst) {
  using P = GuiCombatProgress;
  gui->ShowComboProgress({E_AttackType::X, E_AttackType::X, E_AttackType::O});
  const int expected[] = {P::CapRight.left, P::IconO.left, P::IconX.left, P::IconX.left, P::CapLeft.left};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(hud().SpriteComboProgress[k]->visible);
    EXPECT_EQ(AtlasLeft(hud().SpriteComboProgress[k]), expected[k]);
  }
  EXPECT_FALSE(hud().SpriteComboProgress[5]->visible);
  // Quad 0 is the rightmost, each next one a slot to its left.
  EXPECT_GT(Corner(hud().SpriteComboProgress[0]).x, Corner(hud().SpriteComboProgress[1]).x);
  gui->ShowComboProgress({});
  for (SpriteQuad* q : hud().SpriteComboProgress) EXPECT_FALSE(q->visible);
}

TEST_F(GuiHudTest, HitStreakDigits) {
  // The caption's word is "HIT" for one hit, "HITS" for more.
  struct Case {
    int hits, ones, tens, wordLeft;
  } cases[] = {{1, 1, -1, 0}, {7, 7, -1, 366}, {23, 3, 2, 366}, {150, 9, 9, 366}, {10, 0, 1, 366}, {1, 1, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hits);
    gui->SetHitsCount(c.hits);
    Seconds(0.3f);
    EXPECT_EQ(Glyph(0), c.ones);
    EXPECT_EQ(Glyph(1), c.tens);
    EXPECT_TRUE(hud().SpriteHitsMessage->visible);
    EXPECT_EQ(AtlasLeft(hud().SpriteHitsMessage), c.wordLeft);
  }
  gui->SetHitsCount(0);
  Seconds(0.3f);
  EXPECT_FALSE(hud().SpriteHitsMessage->visible);
  EXPECT_EQ(Glyph(0), -1);
}

TEST_F(GuiHudTest, StreakAskedBackWhileFadingOutStaysOnScreen) {
  gui->SetHitsCount(4);
  Seconds(0.5f);
  gui->SetHitsCount(0);
  Seconds(0.1f);  // half-way out
  gui->SetHitsCount(1);
  Seconds(0.5f);
  EXPECT_TRUE(hud().SpriteHitsMessage->visible);
  EXPECT_EQ(Glyph(0), 1);
  EXPECT_FLOAT_EQ(hud().SpriteHitNumbers.Sprites[0]->color.a, 1);
}

TEST_F(GuiHudTest, DigitPulseSwellsFourTimesAndSettles) {
  gui->SetHitsCount(3);
  SpriteQuad* d = hud().SpriteHitNumbers.Sprites[0];
  float base = static_cast<float>(GuiHitNumbers::Instance()->ScreenWidth());
  float largest = 0;
  for (int i = 0; i < 20; ++i) {  // the first third of a second: one pulse
    Frames(1, kDt);
    largest = std::max(largest, d->width);
  }
  EXPECT_NEAR(largest, base * 1.6f, base * 0.05f);
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(d->width, base);
}

TEST_F(GuiHudTest, ComboNameHoldsTheStreakBackUntilItEnds) {
  game->SetHits(5);
  Seconds(0.3f);
  ASSERT_EQ(Glyph(0), 5);
  gui->ShowComboMessage(2);
  EXPECT_TRUE(hud().ComboMessageOn);
  EXPECT_EQ(AtlasLeft(hud().SpriteComboMessage), GuiCombatProgress::CMUvLeft[2]);
  Seconds(0.3f);
  EXPECT_TRUE(hud().SpriteComboMessage->visible);
  EXPECT_FALSE(hud().SpriteHitNumbers.Sprites[0]->visible);  // faded out for the name
  game->SetHits(12);  // not drawn while the name is up
  Seconds(0.2f);
  EXPECT_FALSE(hud().SpriteHitNumbers.Sprites[0]->visible);
  // The name swells to 1.6 times 170 x 88 at about 0.6 s, then shrinks and fades.
  Seconds(0.7f);
  EXPECT_FALSE(hud().SpriteComboMessage->visible);
  EXPECT_FALSE(hud().ComboMessageOn);
  Seconds(0.3f);
  EXPECT_EQ(Glyph(0), 2);
  EXPECT_EQ(Glyph(1), 1);
}

TEST_F(GuiHudTest, CoinsCountUpJumpDownAndZeroDrawsAtOnce) {
  gui->SetMoney(1, 1);
  EXPECT_EQ(Money(), 1);
  gui->SetMoney(1, 1204);
  Frames(1, kDt);
  int first = Money();
  EXPECT_GT(first, 1);
  EXPECT_LT(first, 1204);
  Seconds(0.1f);
  EXPECT_GT(Money(), first);
  Seconds(0.25f);
  EXPECT_EQ(Money(), 1204);
  EXPECT_TRUE(hud().SpriteMoneyNumbers.Sprites[3]->visible);
  EXPECT_FALSE(hud().SpriteMoneyNumbers.Sprites[4]->visible);  // no leading zeros
  gui->SetMoney(1204, 200);
  EXPECT_EQ(Money(), 1204);
  Frames(1, kDt);
  EXPECT_EQ(Money(), 200);
  EXPECT_FALSE(hud().SpriteMoneyNumbers.Sprites[3]->visible);
  gui->SetMoney(200, 0);
  EXPECT_EQ(Money(), 0);
  gui->SetMoney(0, 250000);
  Seconds(0.5f);
  EXPECT_EQ(Money(), 99999);
}

TEST_F(GuiHudTest, NewerCoinAmountTakesOverARunningCount) {
  gui->SetMoney(0, 100);
  Frames(2, kDt);
  gui->SetMoney(100, 300);
  Seconds(0.5f);
  EXPECT_EQ(Money(), 300);  // the first count does not come back to draw 100
}

TEST_F(GuiHudTest, BloodSplashLandsFadesAndGivesItsQuadsBack) {
  // Anchors 0 and 5 catch a splash (draws 24 and 0), the others miss (25 and up).
  for (int i = 0; i < GuiBlood::kAnchors; ++i) {
    bool hit = i == 0 || i == 5;
    Random::InjectInt(hit ? (i == 0 ? 24 : 0) : 25);
    if (hit) {
      Random::InjectInt(1);         // splash type
      Random::InjectFloat(0.0f);    // landing delay
    }
  }
  gui->ShowBloodSplash();
  Random::ClearInjected();
  Seconds(0.3f);
  ASSERT_EQ(hud().BloodSplashes.GuiSpritesInUse.size(), 2u);
  SpriteQuad* q = hud().BloodSplashes.GuiSpritesInUse[0];
  EXPECT_TRUE(q->visible);
  EXPECT_GE(q->width, 0.8f * 84 - 1e-3f);
  EXPECT_LE(q->width, 84 + 1e-3f);
  Seconds(1.5f + 2.0f);
  EXPECT_GT(q->color.a, 0);
  EXPECT_LT(q->color.a, 1);
  Seconds(2.5f);
  EXPECT_TRUE(hud().BloodSplashes.GuiSpritesInUse.empty());
  EXPECT_EQ(hud().BloodSplashes.GuiSprites.size(), 16u);
  EXPECT_FALSE(q->visible);
}

TEST_F(GuiHudTest, ResetCallsEverySplashBack) {
  for (int i = 0; i < 16; ++i) Random::InjectInt(0);  // every anchor, type 0, no delay... as drawn
  gui->ShowBloodSplash();
  Seconds(0.3f);
  EXPECT_FALSE(hud().BloodSplashes.GuiSpritesInUse.empty());
  gui->Reset();
  EXPECT_TRUE(hud().BloodSplashes.GuiSpritesInUse.empty());
  Seconds(3);
  EXPECT_TRUE(hud().BloodSplashes.GuiSpritesInUse.empty());
  for (SpriteQuad* q : hud().BloodSplashes.GuiSprites) EXPECT_FALSE(q->visible);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// The words on the HUD's quads are texts that stay with them: shown only while the quad shows,
// faded and swollen with it, in what the installed source says.
std::string_view TestWord(E_HudWord word) {
  switch (word) {
    case E_HudWord::Hit: return "ONE";
    case E_HudWord::Hits: return "MANY";
    case E_HudWord::Combo3: return "THIRD\nCOMBO";
    default: return "OTHER";
  }
}

class HudWordsTest : public GuiHudTest {
 protected:
  void SetUp() override {
    SetHudWordSource(&TestWord);
    GuiHudTest::SetUp();
  }
  void TearDown() override {
    SetHudWordSource(nullptr);
    GuiHudTest::TearDown();
  }
  static std::string Shows(const QuadText& t) { return t.Shown() ? t.Text()->text : "(hidden)"; }
};

TEST_F(HudWordsTest, TheCaptionSaysOneOrManyAndGoesWithItsQuad) {
  QuadText& words = hud().HitsWords;
  EXPECT_EQ(Shows(words), "(hidden)");
  game->SetHits(1);
  Seconds(0.3f);
  EXPECT_EQ(Shows(words), "ONE");
  game->SetHits(2);
  Seconds(0.3f);
  EXPECT_EQ(Shows(words), "MANY");
  EXPECT_FLOAT_EQ(words.Text()->color.a, 1);
  game->SetHits(0);
  Seconds(0.1f);  // half-way out: the words fade with the quad
  ASSERT_TRUE(words.Shown());
  EXPECT_NEAR(words.Text()->color.a, hud().SpriteHitsMessage->color.a, 1e-4f);
  EXPECT_LT(words.Text()->color.a, 0.8f);
  Seconds(0.3f);
  EXPECT_EQ(Shows(words), "(hidden)");
}

TEST_F(HudWordsTest, TheComboNameSwellsWithItsQuadAndLeavesWithIt) {
  QuadText& words = hud().ComboWords;
  gui->ShowComboMessage(2);
  Seconds(0.3f);
  ASSERT_EQ(Shows(words), "THIRD\nCOMBO");
  const TextRenderer& t = *words.Text();
  const SpriteQuad& q = *hud().SpriteComboMessage;
  // The letters keep their share of the quad's height as it swells.
  const float share = t.fontSize / q.height;
  Seconds(0.25f);
  EXPECT_GT(q.height, 88 * 1.3f);
  EXPECT_NEAR(t.fontSize / q.height, share, 1e-4f);
  EXPECT_NEAR(t.maxWidth / q.height, 162.0f / 88, 1e-3f);
  EXPECT_EQ(t.Node().Parent(), q.node.Get()) << "the words turn with the name's quad";
  Seconds(1);
  EXPECT_EQ(Shows(words), "(hidden)");
}

TEST_F(HudWordsTest, WithoutASourceNothingIsWritten) {
  SetHudWordSource(nullptr);
  game->SetHits(3);
  Seconds(0.3f);
  EXPECT_TRUE(hud().SpriteHitsMessage->visible);
  EXPECT_EQ(Shows(hud().HitsWords), "(hidden)");
}

}  // namespace
}  // namespace sk
