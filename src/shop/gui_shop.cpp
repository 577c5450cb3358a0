/*
 * Runs a shop visit from opening to closing. Show builds the sprites once and starts the Opening
 * routine, which darkens the level, reveals the grid, takes the snapshot and only then pauses the
 * game. ShowShopInfo swaps the grid's words for the buy dialog, and HideShopInfo carries out a
 * purchase and brings the words back with fresh prices. Hide(bool) ends the visit, restoring the
 * snapshot on Back, and leaves the sprites to the plain Hide, which Initialize and Reset also use.
 * Start must come first, since it supplies the manager and the sprite batch that the rest depends
 * on.
 */
#include "shop/gui_shop.h"

#include <array>
#include <utility>

#include "hud/gui_manager.h"
#include "hud/gui_elements.h"
#include "platform/game_time.h"
#include "shop/gui_shop_number_records.h"
#include "shop/shop_quads.h"
#include "world/game.h"

namespace sk {
namespace {
// The pieces a survival game does not show: the coin caption and the top frame around it.
std::array<GuiElementData*, 7> StoryOnlyElements() {
  return {GuiShopBackgroundTop::Instance(),       GuiShopBackgroundMiddle::Instance(),
          GuiShopBackgroundBottom::Instance(),    GuiShopBackgroundTopTop::Instance(),
          GuiShopBackgroundTopMiddle::Instance(), GuiShopBackgroundTopBottom::Instance(),
          GuiShopKarmaCaption::Instance()};
}
std::array<GuiElementData*, 9> CommonElements() {
  return {GuiShopBackgroundMiddleTop::Instance(),    GuiShopBackgroundMiddleMiddle::Instance(),
          GuiShopBackgroundMiddleBottom::Instance(), GuiShopBackgroundDownTop::Instance(),
          GuiShopBackgroundDownMiddle::Instance(),   GuiShopBackgroundDownBottom::Instance(),
          GuiShopComboCaption::Instance(),           GuiShopButtonOk::Instance(),
          GuiShopButtonBack::Instance()};
}

std::unique_ptr<IGuiShop> MakeGuiShop() { return std::make_unique<GuiShop>(); }
}  // namespace

void InstallGuiShop() { IGuiShop::SetFactory(&MakeGuiShop); }

GuiShop::~GuiShop() {
  // The records outlive the scene; the quads die with the HUD batch.
  if (!Initialized) return;
  // Both lists are cleared whatever the game type was; for a survival game the story pieces are
  // simply set to null again.
  for (GuiElementData* e : StoryOnlyElements()) e->Sprite = nullptr;
  for (GuiElementData* e : CommonElements()) e->Sprite = nullptr;
}

void GuiShop::Start(GuiManager& manager) {
  Gui = &manager;
  DefaultSpriteUI = manager.DefaultSpriteUI.Get();
}

SpriteQuad* GuiShop::AddFixed(GuiElementData& element) {
  // The quad is kept in the shared element record, which is how Opening and Hide find it again
  // through the element lists.
  element.Sprite = shop::AddRect(*DefaultSpriteUI, element, kDepth);
  return element.Sprite;
}

void GuiShop::Initialize() {
  Initialized = true;
  if (!Gui || !DefaultSpriteUI) return;
  Game* game = Game::Instance();
  // Fixed here for the shop's lifetime: showing and hiding read this flag rather than the game
  // type, so they handle the same pieces that were built.
  survival_ = game && game->GameType() == E_GameType::Survival;
  if (!survival_)
    for (GuiElementData* e : StoryOnlyElements()) AddFixed(*e);
  for (GuiElementData* e : CommonElements()) AddFixed(*e);
  MakeLabels();
  if (!survival_) {
    const GuiRect r = GuiShopNumberRecords::KarmaNumbers();
    // The negative step lays the digits out leftwards from the first: with a left edge of 500 and
    // a width of 20 they start at 500, 480, 460, 440 and 420.
    shop::AddDigits(*DefaultSpriteUI, Karma, r, kKarmaDigits, r.ScreenLeft(), -r.ScreenWidth(), kDepth);
  }
  for (int c = 0; c < static_cast<int>(ButtonCombo.size()); ++c) ButtonCombo[static_cast<size_t>(c)].Start(*Gui, c);
  ButtonHealth.Start(*Gui);
  ButtonSword.Start(*Gui);
  BuyScreen.Start(*Gui);
  // Building leaves everything hidden until Opening reveals it. This is the overload without an
  // argument, so time scale, game state and snapshot stay untouched.
  Hide();
}

void GuiShop::MakeLabels() {
  constexpr float kLine = 0.75f;
  SpriteUI& ui = *DefaultSpriteUI;
  if (!survival_) CoinsLabel.Make(ui, *GuiShopKarmaCaption::Instance(), kLine, kShopLabelColor);
  CombosLabel.Make(ui, *GuiShopComboCaption::Instance(), kLine, kShopLabelColor);
  DoneLabel.Make(ui, *GuiShopButtonOk::Instance(), kLine, kShopLabelColor);
  BackLabel.Make(ui, *GuiShopButtonBack::Instance(), kLine, kShopLabelColor);
}

void GuiShop::ShowLabels() {
  const std::pair<ShopText*, E_ShopWord> labels[] = {{&CoinsLabel, E_ShopWord::Coins},
                                                     {&CombosLabel, E_ShopWord::ComboLevel},
                                                     {&DoneLabel, E_ShopWord::Done},
                                                     {&BackLabel, E_ShopWord::Back}};
  for (const auto& [text, word] : labels) {
    text->Set(ShopWord(word));
    text->Show();  // a text never made (the survival game's coins) shows nothing
  }
}

void GuiShop::HideLabels() {
  for (ShopText* t : {&CoinsLabel, &CombosLabel, &DoneLabel, &BackLabel}) t->Hide();
}

void GuiShop::HideGridWords() {
  HideLabels();
  for (ShopText* t : {&ButtonHealth.Caption, &ButtonSword.Caption}) t->Hide();
  for (GuiShopCombo& combo : ButtonCombo) combo.Caption.Hide();
}

void GuiShop::Show() {
  if (!Initialized) Initialize();
  if (!Gui) return;
  // Cancels an opening still under way, so that two quick calls don't leave two routines each
  // taking a snapshot and pausing the game.
  Gui->StopRoutine(opening_);
  opening_ = Gui->StartRoutine(Opening());
}

TimedRoutine GuiShop::Opening() {
  Gui->FadeOut(kOpenFadeTime, kOpenFadeTo);
  // The 0.3 s wait outlasts the 0.2 s fade, so the plates appear over a level that has already
  // darkened.
  co_await WaitForSeconds(kOpenDelay);
  if (DefaultSpriteUI) {
    SpriteUI& ui = *DefaultSpriteUI;
    if (!survival_)
      for (GuiElementData* e : StoryOnlyElements()) ui.ShowQuad(e->Sprite);
    for (GuiElementData* e : CommonElements()) ui.ShowQuad(e->Sprite);
    ShowLabels();
  }
  ShowItems();
  // Taken before the state changes to Shop and before open_ is set, so Back has values to return
  // to by the time the shop counts as open.
  TakeSnapshot();
  Time::SetTimeScale(0);
  if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Shop);
  open_ = true;
}

void GuiShop::ShowItems() {
  if (!survival_) {
    ButtonHealth.Show();
    ButtonSword.Show();
  }
  // Combos are shown in both game types; each one works out its own lock and price.
  for (GuiShopCombo& combo : ButtonCombo) combo.Show();
  if (!survival_) {
    Game* game = Game::Instance();
    // 99999 is the largest balance the five digits can hold. Without a game the balance reads 0.
    Gui->ShowNumbers(Karma, game ? game->Money() : 0, kMaxKarma);
  }
}

void GuiShop::Refresh() {
  if (!Gui) return;
  ShowItems();
}

void GuiShop::TakeSnapshot() {
  Game* game = Game::Instance();
  if (!game) return;
  // Despite the field's name, this holds the coin balance.
  SaveExperience = game->Money();
  SaveSwordLevel = game->SwordLevel;
  SaveHealthlevel = game->HealthLevel;
  SaveComboLevels = game->ComboLevel;
  snapshotTaken_ = true;
}

void GuiShop::RestoreSnapshot() {
  Game* game = Game::Instance();
  // Closing before Opening has reached its snapshot leaves coins and levels as they are, instead
  // of writing back the defaults or an earlier visit's values.
  if (!game || !snapshotTaken_) return;
  game->SetMoney(SaveExperience);
  game->SwordLevel = SaveSwordLevel;
  game->HealthLevel = SaveHealthlevel;
  game->ComboLevel = SaveComboLevels;
}

void GuiShop::ShowShopInfo(bool showBuy, int ButtonIndex) {
  HideGridWords();
  BuyScreen.Show(showBuy, ButtonIndex);
}

void GuiShop::HideShopInfo(bool ok) {
  // A buy only counts from a dialog that offered it: the touch areas follow the same rule, so a
  // stray confirmation never takes coins the player does not have.
  const bool buy = ok && BuyScreen.Visible() && BuyScreen.BuyShown;
  // Item numbers follow the grid slots: 0 is health, 1 the sword and 2 to 7 the combos, so item 5
  // buys for combo index 3. Other numbers buy nothing.
  const int item = BuyScreen.ButtonIndex;
  if (buy) {
    if (Game* game = Game::Instance()) {
      if (item == 0)
        game->BuyHealthLevel();
      else if (item == 1)
        game->BuySwordLevel();
      else if (item >= 2 && item <= 7)
        game->BuyComboLevel(item - 2);
    }
  }
  // Read before the dialog is hidden. If no dialog was open, the grid is not redrawn, so a stray
  // call cannot bring the shop's words up over the level.
  const bool wasOpen = BuyScreen.Visible();
  BuyScreen.Hide(buy);
  if (wasOpen && Gui) {
    ShowLabels();
    ShowItems();  // with the prices and levels a purchase changed
  }
}

void GuiShop::Hide(bool ok) {
  if (Gui) Gui->StopRoutine(opening_);  // closed while opening: the game must not pause after all
  Time::SetTimeScale(kTimeScaleAfter);
  // Purchases have already changed the game by now, so OK needs no work here, while Back undoes
  // all of the visit's purchases together.
  if (!ok) RestoreSnapshot();
  // Dropped on both paths, so that a Back during the next opening cannot bring back this visit's
  // values.
  snapshotTaken_ = false;
  Hide();
  if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
}

void GuiShop::Hide() {
  // Cleared ahead of the early returns, so the shop counts as closed even when there is no HUD to
  // update.
  open_ = false;
  if (!Gui) return;
  Gui->FadeIn();
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  if (!survival_)
    for (GuiElementData* e : StoryOnlyElements()) ui.HideQuad(e->Sprite);
  for (GuiElementData* e : CommonElements()) ui.HideQuad(e->Sprite);
  HideLabels();
  ButtonHealth.Hide();
  ButtonSword.Hide();
  for (GuiShopCombo& combo : ButtonCombo) combo.Hide();
  BuyScreen.Hide();
  shop::HideAll(ui, Karma.Sprites);
}

void GuiShop::Reset() {
  // Before the first opening no sprites exist and there is nothing to hide.
  if (Initialized) Hide();
}

}  // namespace sk
