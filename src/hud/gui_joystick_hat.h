#pragma once
// The stick's hat: a square of 7 % of the screen width, centred on the stick base (GuiJoystick).
#include "hud/gui_joystick.h"
#include "hud/hud_screen.h"

namespace sk {

struct SpriteQuad;

struct GuiJoystickHat {
  static constexpr int UvLeft = 484;
  static constexpr int UvTop = 114;
  static constexpr int UvWidth = 114;
  static constexpr int UvHeight = 114;
  inline static SpriteQuad* Sprite = nullptr;

  static int ScreenWidth() { return GuiRect::CeilPixels(0.07f, HudScreen::Width()); }
  static int ScreenHeight() { return ScreenWidth(); }
  static int ScreenLeft() {
    const GuiJoystick& b = Base();
    return b.ScreenLeft() + b.ScreenWidth() / 2 - ScreenWidth() / 2;
  }
  static int ScreenBottom() {
    const GuiJoystick& b = Base();
    return b.ScreenBottom() + b.ScreenHeight() / 2 - ScreenHeight() / 2;
  }
  static Vec2 Corner() { return {static_cast<float>(ScreenLeft()), static_cast<float>(ScreenBottom())}; }

 private:
  static const GuiJoystick& Base() { return *GuiJoystick::Instance(); }
};

}  // namespace sk
