/*
 * Draws the sword item in one of two forms, fixed in Start by the game type: a lock, or a caption
 * and price. Show asks the game for price and affordability at each call, while Hide works on the
 * same quads.
 */
#include "shop/gui_shop_sword.h"

#include "hud/gui_manager.h"
#include "shop/gui_shop_combo_buttons.h"
#include "shop/gui_shop_number_records.h"
#include "shop/shop_quads.h"
#include "world/game.h"

namespace sk {

void GuiShopSword::Start(GuiManager& manager) {
  if (!Bind(manager)) return;
  SpriteUI& ui = *DefaultSpriteUI;
  const int slot = static_cast<int>(GuiShopComboButtons::E_Button::SwordLv);
  SpriteB = shop::AddRect(ui, GuiShopComboButtons::B(slot), kDepth);
  Game* game = CurrentGame();
  if (game && game->GameType() == E_GameType::Survival) {
    SpriteL = shop::AddRect(ui, GuiShopNumberRecords::SwordLock(), kDepth);
    // SpriteC stays null and Money empty here, which is how Show knows to draw no caption and
    // ShowPrice no price.
    return;
  }
  SpriteC = shop::AddRect(ui, GuiShopComboButtons::C(slot), kDepth);
  // The words end before the price.
  GuiRect words = GuiShopComboButtons::C(slot);
  // Both left edges are shares of the screen width: words starting at 0.6 would get 0.754 - 0.6 -
  // 0.006 = 0.148.
  words._ScreenWidth = GuiShopNumberRecords::SwordNumbers()._ScreenLeft - words._ScreenLeft - kCaptionGap;
  MakeCaption(words);
  AddPrice(GuiShopNumberRecords::SwordNumbers());
}

void GuiShopSword::Show() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.ShowQuad(SpriteB);
  ui.ShowQuad(SpriteC);
  ui.ShowQuad(SpriteL);
  if (SpriteC) ShowCaption(1, kShopCaptionColor);
  Game* game = CurrentGame();
  if (!game) return;
  ShowPrice(game->SwordLevelMaxed(), game->NextSwordPrice(), game->CouldBuySwordLevel());
}

void GuiShopSword::Hide() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.HideQuad(SpriteB);
  ui.HideQuad(SpriteC);
  ui.HideQuad(SpriteL);
  Caption.Hide();
  HideMoney();
}

}  // namespace sk
