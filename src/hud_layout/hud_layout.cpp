/*
 * Works out the HUD places that need arithmetic: the shop's slots and the joystick's hat.
 */
#include "hud_layout/hud_layout.h"

#include "hud_layout/hud_screen.h"

namespace sk {

GuiRect HudLayout::ShopSlot(int slot) {
  static constexpr float kBottom[] = {0.716f, 0.488f, 0.346f, 0.204f};
  // Clamps to a valid slot; even slots go left, odd ones right, two to a row. Slot 5 is right in
  // row 2, at 0.346.
  const int s = slot < 0 ? 0 : (slot >= kShopSlots ? kShopSlots - 1 : slot);
  return {s % 2 == 0 ? 0.158f : 0.524f, kBottom[s / 2], 0.346f, 0.14f, 0, 984, 346, 80, GuiRect::kCentre};
}

int HudLayout::JoystickHatSize() { return GuiRect::CeilPixels(0.07f, HudScreen::Width()); }

Vec2 HudLayout::JoystickHatCorner() {
  const int hat = JoystickHatSize();
  return {static_cast<float>(Joystick.ScreenLeft() + Joystick.ScreenWidth() / 2 - hat / 2),
          static_cast<float>(Joystick.ScreenBottom() + Joystick.ScreenHeight() / 2 - hat / 2)};
}

}  // namespace sk
