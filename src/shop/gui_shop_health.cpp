/*
 * Builds the health item in slot 0 and redraws its level and price from the current game. Start
 * must bind the sprite batch before Show or Hide has any effect, and Show can be repeated after a
 * purchase to refresh the numbers.
 */
#include "shop/gui_shop_health.h"

#include "hud/gui_manager.h"
#include "shop/gui_shop_combo_buttons.h"
#include "shop/gui_shop_number_records.h"
#include "shop/shop_quads.h"
#include "world/game.h"

namespace sk {

void GuiShopHealth::Start(GuiManager& manager) {
  if (!Bind(manager)) return;
  SpriteUI& ui = *DefaultSpriteUI;
  const int slot = static_cast<int>(GuiShopComboButtons::E_Button::Money);
  SpriteB = shop::AddRect(ui, GuiShopComboButtons::B(slot), kDepth);
  SpriteC = shop::AddRect(ui, GuiShopComboButtons::C(slot), kDepth);
  // The words end before the level digit.
  GuiRect words = GuiShopComboButtons::C(slot);
  // The width runs from the caption's left edge to the digit, less the gap: from 0.166 to a digit
  // at 0.36 with a gap of 0.01 leaves 0.184.
  words._ScreenWidth = GuiShopNumberRecords::HealthLevel()._ScreenLeft - words._ScreenLeft - kCaptionGap;
  MakeCaption(words);
  Game* game = CurrentGame();
  // A missing game counts as not survival, so the price digits are still made.
  if (!game || game->GameType() != E_GameType::Survival) AddPrice(GuiShopNumberRecords::HealthNumbers());
  const GuiRect level = GuiShopNumberRecords::HealthLevel();
  shop::AddDigits(ui, Level, level, 1, level.ScreenLeft(), 0, kDepth);
}

void GuiShopHealth::Show() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.ShowQuad(SpriteB);
  ui.ShowQuad(SpriteC);
  ShowCaption(0, kShopCaptionColor);
  Game* game = CurrentGame();
  // Without a game the plate and caption stay up without numbers.
  if (!game) return;
  Gui->ShowNumbers(Level, EffectiveLevel(static_cast<int>(game->HealthLevel)), kMaxLevel);
  ShowPrice(game->HealthLevelMaxed(), game->NextHealthPrice(), game->CouldBuyHealthLevel());
}

void GuiShopHealth::Hide() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.HideQuad(SpriteB);
  ui.HideQuad(SpriteC);
  Caption.Hide();
  shop::HideAll(ui, Level.Sprites);
  HideMoney();
}

}  // namespace sk
