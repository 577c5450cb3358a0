#pragma once
// The shop's buy dialog: a dimmer over the screen, a panel, the chosen item's caption and
// description, and the buy button, shown only when the item can be bought. Its back area is a
// touch area of the controls with the HUD's back label.
#include "shop/shop_lettering.h"

namespace sk {

class GuiManager;
class SpriteUI;
struct SpriteQuad;

class GuiShopInfo {
 public:
  static constexpr float kDepth = 9;

  SpriteUI* DefaultSpriteUI = nullptr;
  SpriteQuad* SpriteC = nullptr;    // item caption
  SpriteQuad* SpriteB = nullptr;    // panel
  SpriteQuad* SpriteS = nullptr;    // screen dimmer
  SpriteQuad* SpriteI = nullptr;    // item description
  SpriteQuad* SpriteBuy = nullptr;  // buy button
  // Their words (the atlas has none): caption, description, the buy button's, the question that
  // comes with it, and the back plate's.
  ShopText Caption, Description, BuyLabel, Question, BackLabel;
  int ButtonIndex = 0;              // 0 health, 1 sword, 2 to 7 combos 1 to 6
  bool BuyShown = false;            // the buy button is on screen

  void Start(GuiManager& manager);
  void Show(bool showBuy, int buttonIndex);
  // Hides the dialog; `buy` tells whether it closed with the buy button (the shop buys).
  void Hide(bool buy);
  void Hide();
  bool Visible() const { return visible_; }

 private:
  bool visible_ = false;
};

}  // namespace sk
