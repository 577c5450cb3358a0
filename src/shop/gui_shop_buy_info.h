#pragma once
// The buy dialog's rectangles: the dimmer over the whole screen, the panel, the item's caption
// and description, the buy button, and the back area (a touch area only; its label is the HUD's
// back-label object). Screen fractions and HUD atlas pixels as in GuiRect.
#include <array>

#include "hud_layout/gui_rect.h"
#include "hud_layout/hud_layout.h"
#include "shop/gui_shop_combo_buttons.h"

namespace sk {

struct GuiShopBuyInfo {
  // Description rows per item: health, sword, combos 1 to 6.
  static constexpr std::array<int, GuiShopComboButtons::kSlots> IUvTop = {406, 464, 58, 116, 174, 232, 290, 348};

  static GuiRect S() { return {0, 0, 1, GuiRect::kSquare, 816, 1022, 1, 1, GuiRect::kStretch}; }
  static GuiRect B() { return {0.25f, 0.35f, 0.5f, 0.3f, 512, 784, 512, 230, GuiRect::kCentre}; }
  static GuiRect C(int item) {
    int i = Clamp(item);
    return {0.375f, 0.564f, 0.25f, 0.04f, GuiShopComboButtons::CUvLeft[i], GuiShopComboButtons::CUvBottom[i],
            GuiShopComboButtons::CUvWidth, GuiShopComboButtons::CUvHeight, GuiRect::kCentre};
  }
  static GuiRect I(int item) { return {0.29f, 0.472f, 0.42f, 0.08f, 602, IUvTop[Clamp(item)], 424, 58, GuiRect::kCentre}; }
  static GuiRect Buy() { return HudLayout::ShopInfoBuy; }
  static GuiRect Back() { return HudLayout::ShopInfoBack; }
  // Where the panel's picture has its back plate (the words on it are the shop's texts), and the
  // row between it and the buy button that asks whether to buy.
  static GuiRect BackLabel() { return HudLayout::ShopInfoBackPlate; }
  static GuiRect Question() { return {0.425f, 0.38f, 0.22f, 0.05f, 0, 0, 0, 0, GuiRect::kCentre}; }
  // The buy button's words, inside its round face.
  static GuiRect BuyLabel() {
    GuiRect r = Buy();
    r._ScreenLeft += r._ScreenWidth * 0.12f;
    r._ScreenWidth *= 0.76f;
    r._ScreenBottom += r._ScreenHeight * 0.3f;
    r._ScreenHeight *= 0.4f;
    return r;
  }

  static int Clamp(int item) { return item < 0 ? 0 : (item >= GuiShopComboButtons::kSlots ? GuiShopComboButtons::kSlots - 1 : item); }
};

}  // namespace sk
