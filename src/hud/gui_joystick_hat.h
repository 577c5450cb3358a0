#pragma once
// The stick's hat: a square of 7 % of the screen width, centred on the stick base (GuiJoystick).
#include "hud_layout/hud_layout.h"

namespace sk {

struct SpriteQuad;

struct GuiJoystickHat {
  static constexpr int UvLeft = HudLayout::kHatUvLeft;
  static constexpr int UvTop = HudLayout::kHatUvTop;
  static constexpr int UvWidth = HudLayout::kHatUvSize;
  static constexpr int UvHeight = HudLayout::kHatUvSize;
  inline static SpriteQuad* Sprite = nullptr;

  static int ScreenWidth() { return HudLayout::JoystickHatSize(); }
  static int ScreenHeight() { return ScreenWidth(); }
  static int ScreenLeft() { return static_cast<int>(Corner().x); }
  static int ScreenBottom() { return static_cast<int>(Corner().y); }
  static Vec2 Corner() { return HudLayout::JoystickHatCorner(); }
};

}  // namespace sk
