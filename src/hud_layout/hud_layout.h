#pragma once
// Where the HUD's touchable pictures sit: the stick and its hat, the four combat buttons, the
// shop (under the health frame's heart) and pause buttons, and the buttons of the shop screens.
// One table read by the HUD element records that draw them and by the touch areas that take the
// fingers (the hero's on-screen controls and the shop's buttons), so what is drawn is what is
// touched at every screen size. Game's control positions are offsets from these corners.
#include "hud_layout/gui_rect.h"

namespace sk {

struct HudLayout {
  static constexpr GuiRect ButtonX{0.92f, 0.35f, 0.07f, GuiRect::kSquare, 364, 114, 114, 114};
  static constexpr GuiRect ButtonY{0.84f, 0.225f, 0.07f, GuiRect::kSquare, 364, 228, 114, 114};
  static constexpr GuiRect ButtonRoll{0.8f, 0.06f, 0.07f, GuiRect::kSquare, 364, 342, 114, 114};
  static constexpr GuiRect ButtonUse{0.87f, 0.14f, 0.07f, GuiRect::kSquare, 484, 228, 114, 114};
  static constexpr GuiRect Joystick{0.08f, 0.14f, 0.12f, GuiRect::kSquare, 192, 170, 170, 170};
  static constexpr GuiRect ButtonShop{0.06f, 0.85f, 0.06f, GuiRect::kSquare, 364, 114, 114, 114};
  static constexpr GuiRect ButtonInGameMenu{0.95f, 0.9f, 0.05f, 0.1f, 388, 624, 58, 66};
  static constexpr GuiRect ShopButtonOk{0.698f, 0.136f, 0.18f, 0.05f, 330, 694, 180, 40, GuiRect::kCentre};
  static constexpr GuiRect ShopButtonBack{0.16f, 0.136f, 0.16f, 0.05f, 528, 762, 160, 40, GuiRect::kCentre};
  // The buy dialog's buy button and back area (the back area is a touch area only).
  static constexpr GuiRect ShopInfoBuy{0.652f, 0.345f, 0.08f, 0.118f, 514, 448, 80, 88, GuiRect::kCentre};
  static constexpr GuiRect ShopInfoBack{0.27f, 0.366f, 0.116f, 0.08f, 0, 0, 0, 0, GuiRect::kCentre};
  // Where the dialog panel's picture has the back plate its Back words sit on.
  static constexpr GuiRect ShopInfoBackPlate{0.2656f, 0.3787f, 0.156f, 0.052f, 0, 0, 0, 0, GuiRect::kCentre};
  static constexpr int kShopSlots = 8;
  // Background of shop slot i: health, sword, then the six combos; even slots on the left.
  static GuiRect ShopSlot(int slot);

  // The stick's hat: a square of 7 % of the screen width centred on the stick base.
  static constexpr int kHatUvLeft = 484, kHatUvTop = 114, kHatUvSize = 114;
  static int JoystickHatSize();
  static Vec2 JoystickHatCorner();
};

}  // namespace sk
