/*
 * Holds the drawing steps shop items have in common: keeping the owner and its batch, the price
 * and the caption. Bind must return true before AddPrice or MakeCaption, which dereference the
 * batch unchecked.
 */
#include "shop/gui_shop_item.h"

#include "hud/gui_manager.h"
#include "shop/shop_quads.h"
#include "world/game.h"

namespace sk {

Game* GuiShopItem::CurrentGame() { return Game::Instance(); }

bool GuiShopItem::Bind(GuiManager& manager) {
  Gui = &manager;
  DefaultSpriteUI = manager.DefaultSpriteUI.Get();
  return DefaultSpriteUI != nullptr;
}

void GuiShopItem::AddPrice(const GuiRect& r) {
  const int w = r.ScreenWidth();
  // Digit 0 is the lowest and sits rightmost, and the others step left by one width: with left 100
  // and width 10 the digits go to 130, 120, 110 and 100.
  shop::AddDigits(*DefaultSpriteUI, Money, r, kPriceDigits, r.ScreenLeft() + (kPriceDigits - 1) * w, -w, kDepth);
}

void GuiShopItem::ShowPrice(bool maxed, int price, bool affordable) {
  if (!DefaultSpriteUI) return;
  if (maxed || !HasPrice()) {
    HideMoney();
    return;
  }
  Gui->ShowNumbers(Money, price, kMaxPrice);
  shop::SetColor(*DefaultSpriteUI, Money.Sprites, affordable ? Color::White() : GuiManager::DisabledColor);
}

void GuiShopItem::MakeCaption(const GuiRect& r) {
  constexpr float kLine = 0.95f;
  Caption.Make(*DefaultSpriteUI, r, kLine, kShopCaptionColor);
}

void GuiShopItem::ShowCaption(int item, Color color) {
  Caption.Set(ShopWord(ShopItemCaption(item)));
  Caption.SetColor(color);
  Caption.Show();
}

void GuiShopItem::HideMoney() {
  if (DefaultSpriteUI) shop::HideAll(*DefaultSpriteUI, Money.Sprites);
}

}  // namespace sk
