/*
 * Drives the shop through the GUI manager the way the buttons would: open, ask for an item's
 * dialog, confirm or cancel it, then leave with OK or Back. A purchase changes the coins and
 * levels in Game at once, and Back restores what the visit started with. The tests read the result
 * in two places, the state in Game and the sprites on screen, because both have to agree. Opening
 * is delayed, so a shop counts as open only after some frames have run; closing works at once,
 * even before that.
 */
#include "hud/gui_manager.h"
#include "shop/gui_shop.h"

#include "hud/gui_elements.h"
#include "shop_fixture.h"

namespace sk::test {
namespace {

using ShopFlowTest = ShopTest;

TEST_F(ShopFlowTest, OpeningRunsOnForAFractionThenPausesAndClosingResumesFaster) {
  MakeLevel(E_GameType::SinglePlayer, 100);
  ASSERT_NE(shop, nullptr);
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Back");
    // Set again in each pass, because closing the shop in the pass before left the speed at 1.3.
    Time::SetTimeScale(1.6f);
    gui->ShowShop();
    Seconds(0.15f);  // 0.24 s of game time at 1.6
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.6f);
    EXPECT_EQ(game->GameState(), E_GameState::Game);
    EXPECT_FALSE(Visible(GuiShopButtonOk::Instance()->Sprite));
    EXPECT_FALSE(shop->IsOpen());
    // Now 0.25 s have passed, or 0.4 s of game time at 1.6. The pause therefore falls somewhere
    // between 0.24 and 0.4 s of game time.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(game->GameState(), E_GameState::Shop);
    EXPECT_TRUE(Visible(GuiShopButtonOk::Instance()->Sprite));
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_NEAR(gui->currentAlpha, 0.7f, 1e-4f);  // the level darkened behind the shop
    // A longer wait with the game stopped shows that the pause holds and nothing sets the speed
    // again before the shop is closed.
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    gui->HideShop(ok);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.3f);
    EXPECT_EQ(game->GameState(), E_GameState::Game);
    EXPECT_FALSE(Visible(GuiShopButtonOk::Instance()->Sprite));
    EXPECT_FALSE(shop->IsOpen());
    Seconds(1.2f);
    EXPECT_EQ(gui->currentAlpha, 0);  // faded back in
  }
}

TEST_F(ShopFlowTest, ClosingWhileItOpensNeitherPausesNorRestoresAnOldSnapshot) {
  MakeLevel(E_GameType::SinglePlayer, 4000);
  Open();
  gui->ShowShopInfo(true, 1);
  gui->HideShopInfo(true);  // sword Two for 1000
  // The first visit began with 4000 coins and sword One and ends with OK. Its starting state must
  // not be used again by a later Back.
  gui->HideShop(true);
  ASSERT_EQ(game->SwordLevel, E_SwordLevel::Two);
  gui->ShowShop();
  // Too short for the shop to open, so this visit has not recorded a starting state of its own
  // yet.
  Seconds(0.1f);
  gui->HideShop(false);
  // Long enough for the opening to have finished. If closing had not cancelled it, the game would
  // be paused here.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.3f);
  EXPECT_EQ(game->GameState(), E_GameState::Game);
  EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two);
  EXPECT_EQ(game->Money(), 3000);
}

// Each confirmed purchase takes the coins and raises the level at once; OK keeps the visit's
// purchases, Back gives back every coin and level of the visit.
TEST_F(ShopFlowTest, PurchasesTakeEffectAtOnceAndBackRevertsTheVisit) {
  struct Case {
    const char* name;
    int item;
    int price;
  };
  // Items are numbered health 0, sword 1 and combos from 2 on, so item 4 is the combo at index 2,
  // called combo 3 here. Each price is the one for the next level from the state set below.
  const Case cases[] = {{"health", 0, 1500}, {"sword", 1, 2000}, {"combo 3", 4, 1000}};
  for (bool ok : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (ok ? " then OK" : " then Back"));
      // The coins and levels are set back before each case, so that a purchase kept by OK in one
      // case does not change the price or the result of the next.
      game->SetMoney(5000);
      game->HealthLevel = E_HealthLevel::One;
      game->SwordLevel = E_SwordLevel::Three;  // combo 3 needs sword Three
      game->ComboLevel.fill(E_ComboLevel::One);
      // The level and its shop are built once, in the first case, and reused for the others.
      if (!shop) MakeLevel(E_GameType::SinglePlayer, 5000);
      Open();
      gui->ShowShopInfo(true, c.item);
      gui->HideShopInfo(true);
      EXPECT_EQ(game->Money(), 5000 - c.price);
      EXPECT_TRUE(DigitsShow(shop->Karma, 5000 - c.price));
      const bool raised = c.item == 0   ? game->HealthLevel == E_HealthLevel::Two
                          : c.item == 1 ? game->SwordLevel == E_SwordLevel::Four
                                        : game->ComboLevel[2] == E_ComboLevel::Two;
      EXPECT_TRUE(raised);
      gui->HideShop(ok);
      EXPECT_EQ(game->Money(), ok ? 5000 - c.price : 5000);
      // The new level survives in one situation: this item was bought and the visit ended with OK.
      // In the other cases the old level must be back.
      EXPECT_EQ(game->HealthLevel, ok && c.item == 0 ? E_HealthLevel::Two : E_HealthLevel::One);
      EXPECT_EQ(game->SwordLevel, ok && c.item == 1 ? E_SwordLevel::Four : E_SwordLevel::Three);
      EXPECT_EQ(game->ComboLevel[2], ok && c.item == 4 ? E_ComboLevel::Two : E_ComboLevel::One);
    }
  }
}

TEST_F(ShopFlowTest, SeveralPurchasesInOneVisitAllRevertAndUnlockRecordsStay) {
  MakeLevel(E_GameType::SinglePlayer, 6000);
  Open();
  // Health twice and the first combo once, for 1500 + 3000 + 1000 = 5500 coins. This leaves 500,
  // and Back has to undo all three, not just the last one.
  for (int item : {0, 0, 2}) {
    gui->ShowShopInfo(true, item);
    gui->HideShopInfo(true);
  }
  EXPECT_EQ(game->HealthLevel, E_HealthLevel::Three);
  EXPECT_EQ(game->ComboLevel[0], E_ComboLevel::Two);
  EXPECT_EQ(game->Money(), 6000 - 1500 - 3000 - 1000);
  gui->HideShop(false);
  EXPECT_EQ(game->Money(), 6000);
  EXPECT_EQ(game->HealthLevel, E_HealthLevel::One);
  EXPECT_EQ(game->ComboLevel[0], E_ComboLevel::One);
  EXPECT_EQ(game->GetUnlockedHealth(), 3);  // a story game's unlock record is not taken back
}

TEST_F(ShopFlowTest, ExactPriceIsAffordableOneCoinLessIsNot) {
  const struct {
    int money;
    bool affordable;
  } cases[] = {{1500, true}, {1499, false}};
  MakeLevel(E_GameType::SinglePlayer, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    game->SetMoney(c.money);
    // The first case ends with health Two, which would change the price to 3000, so the level is
    // reset.
    game->HealthLevel = E_HealthLevel::One;
    Open();
    const GuiNumbers& price = shop->ButtonHealth.Money;
    EXPECT_TRUE(DigitsShow(price, 1500));
    const Color expected = c.affordable ? Color::White() : GuiManager::DisabledColor;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(price.Sprites[static_cast<size_t>(k)]->color, expected) << "digit " << k;
    // The first argument decides whether the dialog offers its buy button. With 1500 coins it
    // does; with 1499 the dialog still opens with its text and icon, but without the button.
    gui->ShowShopInfo(game->CouldBuyHealthLevel(), 0);
    EXPECT_EQ(Visible(shop->BuyScreen.SpriteBuy), c.affordable);
    EXPECT_TRUE(Visible(shop->BuyScreen.SpriteS));
    EXPECT_TRUE(Visible(shop->BuyScreen.SpriteI));
    // A confirmation from a dialog without its buy button takes nothing.
    gui->HideShopInfo(true);
    EXPECT_EQ(game->HealthLevel, c.affordable ? E_HealthLevel::Two : E_HealthLevel::One);
    EXPECT_EQ(game->Money(), c.affordable ? 0 : 1499);
    EXPECT_FALSE(Visible(shop->BuyScreen.SpriteS));
    gui->HideShop(true);
  }
}

TEST_F(ShopFlowTest, MaxedItemsShowNoPrice) {
  MakeLevel(E_GameType::SinglePlayer, 9000);
  // Health Two has one level left, so its next price, 3000, is shown. The sword and the second
  // combo are set to their last level and have nothing more to sell.
  game->HealthLevel = E_HealthLevel::Two;
  game->SwordLevel = E_SwordLevel::Five;
  game->ComboLevel[1] = E_ComboLevel::Three;
  Open();
  EXPECT_TRUE(DigitsShow(shop->ButtonHealth.Money, 3000));
  EXPECT_TRUE(DigitsShow(shop->ButtonHealth.Level, 2));
  for (SpriteQuad* q : shop->ButtonSword.Money.Sprites) EXPECT_FALSE(Visible(q));
  for (SpriteQuad* q : shop->ButtonCombo[1].Money.Sprites) EXPECT_FALSE(Visible(q));
  EXPECT_TRUE(DigitsShow(shop->ButtonCombo[0].Money, 1000));
  gui->ShowShopInfo(game->CouldBuyHealthLevel(), 0);
  gui->HideShopInfo(true);  // the last health level
  EXPECT_EQ(game->HealthLevel, E_HealthLevel::Three);
  // The price disappears while the shop is still open, so the rows are redrawn after a purchase
  // and not just at the next opening.
  for (SpriteQuad* q : shop->ButtonHealth.Money.Sprites) EXPECT_FALSE(Visible(q));
  EXPECT_TRUE(DigitsShow(shop->ButtonHealth.Level, 3));
}

TEST_F(ShopFlowTest, ComboAboveTheSwordLevelShowsItsNameLockedUntilTheSwordIsBought) {
  MakeLevel(E_GameType::SinglePlayer, 5000);
  Open();
  GuiShopCombo& combo = shop->ButtonCombo[2];  // needs sword Two
  // The checks below make sense only if this combo needs more than the starting sword, so the test
  // stops here if that changes.
  ASSERT_EQ(combo.RequiredSwordLevel(), 2);
  EXPECT_TRUE(Visible(combo.SpriteB));
  EXPECT_FALSE(Visible(combo.SpriteL));
  EXPECT_TRUE(Visible(combo.SpriteC));  // the name, dimmed, so the player knows what is locked
  EXPECT_EQ(combo.SpriteC->color.r, GuiManager::DisabledColor.r);
  for (SpriteQuad* q : combo.ProgressSprites) EXPECT_TRUE(Visible(q));
  for (SpriteQuad* q : combo.Money.Sprites) EXPECT_FALSE(Visible(q));
  EXPECT_FALSE(Visible(shop->ButtonCombo[0].SpriteL));

  // Buys sword Two for 1000. The combo must unlock in the same visit: the lock goes, the name gets
  // its full brightness and the price appears.
  gui->ShowShopInfo(true, 1);
  gui->HideShopInfo(true);
  EXPECT_FALSE(Visible(combo.SpriteL));
  EXPECT_TRUE(Visible(combo.SpriteC));
  EXPECT_EQ(combo.SpriteC->color.r, 1.0f);
  EXPECT_TRUE(DigitsShow(combo.Money, 1000));
  ASSERT_EQ(combo.ProgressSprites.size(), 5u);
  for (SpriteQuad* q : combo.ProgressSprites) EXPECT_TRUE(Visible(q));
}

TEST_F(ShopFlowTest, StepIconsFollowTheBoughtComboLevel) {
  MakeLevel(E_GameType::SinglePlayer, 5000);
  Open();
  GuiShopCombo& combo = shop->ButtonCombo[0];  // X X X X O, the last two from levels Two and Three
  // Turns the icon's left texture coordinate back into a pixel column of the 1024 wide atlas.
  // Rounding removes the small float error, so the columns can be compared as whole numbers.
  auto iconLeft = [&](size_t j) {
    return static_cast<int>(std::lround(combo.ProgressSprites[j]->uvLowerLeft.x * 1024));
  };
  const int kX = 346, kY = 378, kLock = 410;
  // At level One the first three steps are open and the last two show the lock. Two purchases open
  // one more step each, which leaves no lock and no further price.
  const int before[] = {kX, kX, kX, kLock, kLock};
  for (size_t j = 0; j < 5; ++j) EXPECT_EQ(iconLeft(j), before[j]) << "step " << j;
  gui->ShowShopInfo(true, 2);
  gui->HideShopInfo(true);
  gui->ShowShopInfo(true, 2);
  gui->HideShopInfo(true);
  const int after[] = {kX, kX, kX, kX, kY};
  for (size_t j = 0; j < 5; ++j) EXPECT_EQ(iconLeft(j), after[j]) << "step " << j;
  for (SpriteQuad* q : combo.Money.Sprites) EXPECT_FALSE(Visible(q));  // maxed
}

// The game type at the first opening decides the layout.
TEST_F(ShopFlowTest, LayoutPerGameType) {
  const struct {
    E_GameType type;
    bool coins, healthSword, comboPrices;
  } cases[] = {{E_GameType::SinglePlayer, true, true, true},
               {E_GameType::ChapterOnly, true, true, false},
               {E_GameType::Survival, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The layout is fixed when the shop first opens, so each game type needs a fresh engine. The
    // store, the screen size and the game belong to the old engine and have to be set up again
    // before the level is made.
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    Input::Current().Feed(InputEvent::Screen(1280, 720));
    game = engine->CreateNode("Game")->AddComponent<Game>();
    MakeLevel(c.type, 2500);
    // With the highest sword no combo is locked, so differences in the prices come from the game
    // type alone.
    game->SwordLevel = E_SwordLevel::Five;
    Open();
    EXPECT_EQ(!shop->Karma.Sprites.empty(), c.coins);
    EXPECT_EQ(Visible(GuiShopKarmaCaption::Instance()->Sprite), c.coins);
    // For Survival this expects the digits not to show the coins, since that layout has no coin
    // row at all.
    EXPECT_EQ(DigitsShow(shop->Karma, 2500), c.coins);
    EXPECT_EQ(Visible(shop->ButtonHealth.SpriteB), c.healthSword);
    EXPECT_EQ(Visible(shop->ButtonSword.SpriteB), c.healthSword);
    EXPECT_EQ(shop->ButtonHealth.HasPrice(), c.healthSword);
    for (const GuiShopCombo& combo : shop->ButtonCombo) {
      EXPECT_TRUE(Visible(combo.SpriteB));
      EXPECT_EQ(combo.HasPrice(), c.comboPrices);
    }
    // Prices or not, a combo is bought when the slot's coins suffice.
    gui->ShowShopInfo(game->CouldBuyComboLevel(5), 7);
    gui->HideShopInfo(true);
    // Item 7 is the combo at index 5. It costs 1000 of the 2500 coins, which leaves 1500, even in
    // the layouts that show no combo price.
    EXPECT_EQ(game->ComboLevel[5], E_ComboLevel::Two);
    EXPECT_EQ(game->Money(), 1500);
    gui->HideShop(true);
  }
}

// The GUI is put together by hand here instead of through MakeLevel, so there is no hero whose
// combos the shop could read. The shop must still open, log one line per combo and draw the
// buttons without step icons.
TEST_F(ShopFlowTest, MissingHeroLeavesCombosWithoutStepsAndSaysSo) {
  game->_GameType = E_GameType::SinglePlayer;
  SceneNode* n = engine->CreateNode("GUI");
  ui = n->AddComponent<SpriteUI>();
  gui = n->AddComponent<GuiManager>();
  // The manager needs to know where its sprites are drawn before its first frame runs, so this is
  // set ahead of Frames.
  gui->DefaultSpriteUI.node = n->Handle();
  Frames(1, kDt);
  shop = static_cast<GuiShop*>(gui->Shop.get());
  gui->ShowShop();
  Seconds(0.4f);
  EXPECT_TRUE(log.Contains("ComboData is Null 0"));
  EXPECT_TRUE(log.Contains("ComboData is Null 5"));
  EXPECT_TRUE(shop->ButtonCombo[3].ProgressSprites.empty());
  EXPECT_TRUE(Visible(shop->ButtonCombo[3].SpriteB));
}

TEST_F(ShopFlowTest, DigitRowsSitWhereTheLayoutSays) {
  // Five different digits fill five places of the coin row, so all the positions below can be
  // checked. Digit 0 is the last one, the 5, and the row grows to the left: digit 4 sits at 569 -
  // 156 = 413.
  MakeLevel(E_GameType::SinglePlayer, 12345);
  Open();
  // Coins: digit 0 at ceil(0.444 x 1280) = 569, each further digit 39 pixels to the left.
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(ui->SpriteCorner(shop->Karma.Sprites[static_cast<size_t>(k)]).x, 569 - 39 * k) << "coin digit " << k;
  EXPECT_EQ(ui->SpriteCorner(shop->Karma.Sprites[0]).y, 623);  // ceil(0.865 x 720)
  // Health price: four digits from 497 (ceil(0.388 x 1280)), digit 0 the rightmost.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(ui->SpriteCorner(shop->ButtonHealth.Money.Sprites[static_cast<size_t>(k)]).x, 497 + 31 * (3 - k));
  // Combo 1's step icons start at ceil(0.546 x 1280) = 699, 31 pixels apart, 31 high.
  const GuiShopCombo& combo = shop->ButtonCombo[1];
  for (size_t j = 0; j < combo.ProgressSprites.size(); ++j)
    EXPECT_EQ(ui->SpriteCorner(combo.ProgressSprites[j]).x, 699 + 31 * static_cast<int>(j));
  EXPECT_EQ(combo.ProgressSprites[0]->height, 31);
}

}  // namespace
}  // namespace sk::test
