#pragma once
// What the three shop item kinds share: their owner, its sprite batch, and the way a price is
// drawn (four digits, white when affordable, the HUD's disabled colour otherwise, hidden when the
// level is maxed or the item has no price digits).
#include "hud/gui_numbers.h"
#include "hud_layout/gui_rect.h"
#include "shop/shop_lettering.h"

namespace sk {

class Game;
class GuiManager;
class SpriteUI;
struct SpriteQuad;

class GuiShopItem {
 public:
  static constexpr float kDepth = 9;
  static constexpr int kPriceDigits = 4;
  static constexpr int kMaxPrice = 9999;
  static constexpr float kCaptionGap = 0.006f;  // screen width between a caption's words and a number

  GuiManager* Gui = nullptr;
  SpriteUI* DefaultSpriteUI = nullptr;
  SpriteQuad* SpriteB = nullptr;  // item background
  SpriteQuad* SpriteC = nullptr;  // caption plate
  ShopText Caption;               // its words
  GuiNumbers Money;               // the price; no digits where the game type shows none

  bool HasPrice() const { return !Money.Sprites.empty(); }

 protected:
  bool Bind(GuiManager& manager);  // false without a sprite batch
  // Adds the four price digits with their highest digit's left edge at the rectangle's left.
  void AddPrice(const GuiRect& r);
  // Shows the price (maxed: hidden) in white or the disabled colour.
  void ShowPrice(bool maxed, int price, bool affordable);
  void HideMoney();
  // The caption of shop item `item` in the player's language, in `color`.
  void MakeCaption(const GuiRect& r);
  void ShowCaption(int item, Color color);
  static Game* CurrentGame();
};

// Upgrade levels read as 0 (nothing stored yet) count as One.
inline int EffectiveLevel(int level) { return level < 1 ? 1 : level; }

}  // namespace sk
