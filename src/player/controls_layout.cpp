/*
 * Turns the HUD layout's records into pixel geometry for one screen size: circles for buttons 0 to
 * 5 and the stick, rectangles for 6 to 17. The indexes are the values of
 * PlayerControls::E_ButtonsName, so the numbers here and that enum must change together.
 * ControlPositions supplies the movable corners, and Build adds half of each picture's size to
 * them to get centres. ShopPicture answers separately with the rectangles the focus frames.
 */
#include "player/controls_layout.h"

#include "hud_layout/hud_layout.h"
#include "world/game.h"

namespace sk {

namespace {

constexpr float kRoundButtonRadius = 0.07f;

ControlsLayout::ElementRect Rect(const GuiRect& r, int w, int h) {
  const GuiRect::Pixels p = r.PixelsAt(w, h);
  return {p.left, p.bottom, p.width, p.height};
}

ControlsLayout::Area Round(Vec2 center) {
  ControlsLayout::Area a;
  a.useRadius = true;
  a.Center = center;
  return a;
}
ControlsLayout::Area Box(float left, float bottom, float width, float height) {
  ControlsLayout::Area a;
  a.useRadius = false;
  a.Left = left;
  a.Bottom = bottom;
  a.Width = width;
  a.Height = height;
  return a;
}
// The dialog buttons take touches from one element height below the picture, two heights tall:
// a thumb tends to land low.
ControlsLayout::Area LoweredBox(const ControlsLayout::ElementRect& r) {
  // With Bottom 100 and Height 40 the area runs from 60 to 140, so its top edge is still the
  // picture's.
  return Box(static_cast<float>(r.Left), static_cast<float>(r.Bottom - r.Height), static_cast<float>(r.Width),
             static_cast<float>(2 * r.Height));
}

}  // namespace

ControlsLayout::ElementRect ControlsLayout::Element(float left, float bottom, float width, float height, int screenW,
                                                    int screenH) {
  return Rect(GuiRect{left, bottom, width, height, 0, 0, 0, 0}, screenW, screenH);
}

ControlsLayout::ElementRect ControlsLayout::ShopPicture(int button, int w, int h) {
  switch (button) {
    case 6: return Rect(HudLayout::ShopButtonOk, w, h);
    case 7: return Rect(HudLayout::ShopButtonBack, w, h);
    case 16: return Rect(HudLayout::ShopInfoBuy, w, h);
    case 17: return Rect(HudLayout::ShopInfoBackPlate, w, h);
    // Buttons 8 to 15 are slots 0 to 7. Nothing checks the range here, so callers must pass 6 to
    // 17.
    default: return Rect(HudLayout::ShopSlot(button - 8), w, h);
  }
}

ControlsLayout::Positions ControlsLayout::ControlPositions(const Game* game) {
  Positions p;
  if (game) {
    p.ButtonX = game->ButtonXPositon();
    p.ButtonO = game->ButtonOPositon();
    p.ButtonR = game->ButtonRPositon();
    p.Joystick = game->JoystickPositon();
  } else {
    p.ButtonX = HudLayout::ButtonX.Corner();
    // ButtonO's picture is the layout's ButtonY record; Build takes the half size from the same
    // record.
    p.ButtonO = HudLayout::ButtonY.Corner();
    p.ButtonR = HudLayout::ButtonRoll.Corner();
    p.Joystick = HudLayout::Joystick.Corner();
  }
  return p;
}

ControlsLayout ControlsLayout::Build(int w, int h, const Positions& p) {
  ControlsLayout l;
  l.RoundButtonRadius = kRoundButtonRadius * static_cast<float>(w);
  // A corner at (900, 50) with a picture 100 by 80 pixels gives the centre (950, 90).
  l.Buttons[0] = Round(p.ButtonX + Rect(HudLayout::ButtonX, w, h).HalfSize());
  l.Buttons[1] = Round(p.ButtonO + Rect(HudLayout::ButtonY, w, h).HalfSize());
  l.Buttons[2] = Round(p.ButtonR + Rect(HudLayout::ButtonRoll, w, h).HalfSize());
  l.Buttons[3] = Round(p.ButtonO + Rect(HudLayout::ButtonUse, w, h).HalfSize());  // the use button takes O's spot
  l.Buttons[4] = Round(Rect(HudLayout::ButtonShop, w, h).Center());
  l.Buttons[5] = Round(Rect(HudLayout::ButtonInGameMenu, w, h).Center());
  l.Buttons[6] = LoweredBox(Rect(HudLayout::ShopButtonOk, w, h));
  l.Buttons[7] = LoweredBox(Rect(HudLayout::ShopButtonBack, w, h));
  for (int i = 0; i < HudLayout::kShopSlots; ++i) {
    ElementRect r = Rect(HudLayout::ShopSlot(i), w, h);
    l.Buttons[static_cast<size_t>(8 + i)] = Box(static_cast<float>(r.Left), static_cast<float>(r.Bottom),
                                                static_cast<float>(r.Width), static_cast<float>(r.Height));
  }
  l.Buttons[16] = LoweredBox(Rect(HudLayout::ShopInfoBuy, w, h));
  l.Buttons[17] = LoweredBox(Rect(HudLayout::ShopInfoBack, w, h));
  ElementRect stick = Rect(HudLayout::Joystick, w, h);
  l.JoystickCenter = p.Joystick + stick.HalfSize();
  // Halved as a float, unlike the centre: a picture 101 pixels wide gives a radius of 50.5 but a
  // centre 50 pixels from its left edge.
  l.JoystickRadius = static_cast<float>(stick.Width) / 2;
  return l;
}

}  // namespace sk
