#include "player/controls_layout.h"

#include <cmath>

#include "world/game.h"

namespace sk {

namespace {

struct Fractions {
  float left, bottom, width, height;
};
// The HUD elements the touch areas are cut from (screen fractions; -1: square).
constexpr Fractions kButtonX{0.92f, 0.35f, 0.07f, -1};
constexpr Fractions kButtonY{0.84f, 0.225f, 0.07f, -1};
constexpr Fractions kButtonRoll{0.8f, 0.06f, 0.07f, -1};
constexpr Fractions kButtonUse{0.87f, 0.14f, 0.07f, -1};
constexpr Fractions kJoystick{0.08f, 0.14f, 0.12f, -1};
constexpr Fractions kButtonShop{0.06f, 0.85f, 0.06f, -1};
constexpr Fractions kButtonInGameMenu{0.95f, 0.9f, 0.05f, 0.1f};
constexpr Fractions kShopButtonOk{0.698f, 0.136f, 0.18f, 0.05f};
constexpr Fractions kShopButtonBack{0.16f, 0.136f, 0.16f, 0.05f};
constexpr Fractions kShopInfoOk{0.652f, 0.345f, 0.08f, 0.118f};
constexpr Fractions kShopInfoCancel{0.27f, 0.366f, 0.116f, 0.08f};
// Item backgrounds of the shop grid: left column even slots, right column odd ones.
constexpr float kItemLeft[2] = {0.158f, 0.524f};
constexpr float kItemBottom[4] = {0.716f, 0.488f, 0.346f, 0.204f};
constexpr float kItemWidth = 0.346f;
constexpr float kItemHeight = 0.14f;
constexpr float kRoundButtonRadius = 0.07f;

ControlsLayout::ElementRect Rect(const Fractions& f, int w, int h) {
  return ControlsLayout::Element(f.left, f.bottom, f.width, f.height, w, h);
}
Vec2 Corner(const Fractions& f, int w, int h) {
  ControlsLayout::ElementRect r = Rect(f, w, h);
  return {static_cast<float>(r.Left), static_cast<float>(r.Bottom)};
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
  return Box(static_cast<float>(r.Left), static_cast<float>(r.Bottom - r.Height), static_cast<float>(r.Width),
             static_cast<float>(2 * r.Height));
}

}  // namespace

ControlsLayout::ElementRect ControlsLayout::Element(float left, float bottom, float width, float height, int screenW,
                                                    int screenH) {
  ElementRect r;
  r.Left = static_cast<int>(std::ceil(left * static_cast<float>(screenW)));
  r.Bottom = static_cast<int>(std::ceil(bottom * static_cast<float>(screenH)));
  r.Width = static_cast<int>(std::ceil(width * static_cast<float>(screenW)));
  r.Height = height == -1 ? r.Width : static_cast<int>(std::ceil(height * static_cast<float>(screenH)));
  return r;
}

ControlsLayout::Positions ControlsLayout::ControlPositions(const Game* game, int w, int h) {
  auto pick = [](Vec2 fromGame, Vec2 fallback) { return fromGame.x == 0 && fromGame.y == 0 ? fallback : fromGame; };
  Positions p;
  p.ButtonX = pick(game ? game->ButtonXPositon() : Vec2{}, Corner(kButtonX, w, h));
  p.ButtonO = pick(game ? game->ButtonOPositon() : Vec2{}, Corner(kButtonY, w, h));
  p.ButtonR = pick(game ? game->ButtonRPositon() : Vec2{}, Corner(kButtonRoll, w, h));
  p.Joystick = pick(game ? game->JoystickPositon() : Vec2{}, Corner(kJoystick, w, h));
  return p;
}

ControlsLayout ControlsLayout::Build(int w, int h, const Positions& p) {
  ControlsLayout l;
  l.RoundButtonRadius = kRoundButtonRadius * static_cast<float>(w);
  l.Buttons[0] = Round(p.ButtonX + Rect(kButtonX, w, h).HalfSize());
  l.Buttons[1] = Round(p.ButtonO + Rect(kButtonY, w, h).HalfSize());
  l.Buttons[2] = Round(p.ButtonR + Rect(kButtonRoll, w, h).HalfSize());
  l.Buttons[3] = Round(p.ButtonO + Rect(kButtonUse, w, h).HalfSize());  // the use button takes O's spot
  l.Buttons[4] = Round(Rect(kButtonShop, w, h).Center());
  l.Buttons[5] = Round(Rect(kButtonInGameMenu, w, h).Center());
  l.Buttons[6] = LoweredBox(Rect(kShopButtonOk, w, h));
  l.Buttons[7] = LoweredBox(Rect(kShopButtonBack, w, h));
  for (int i = 0; i < 8; ++i) {
    ElementRect r = Element(kItemLeft[i % 2], kItemBottom[i / 2], kItemWidth, kItemHeight, w, h);
    l.Buttons[static_cast<size_t>(8 + i)] = Box(static_cast<float>(r.Left), static_cast<float>(r.Bottom),
                                                static_cast<float>(r.Width), static_cast<float>(r.Height));
  }
  l.Buttons[16] = LoweredBox(Rect(kShopInfoOk, w, h));
  l.Buttons[17] = LoweredBox(Rect(kShopInfoCancel, w, h));
  ElementRect stick = Rect(kJoystick, w, h);
  l.JoystickCenter = p.Joystick + stick.HalfSize();
  l.JoystickRadius = static_cast<float>(stick.Width) / 2;
  return l;
}

}  // namespace sk
