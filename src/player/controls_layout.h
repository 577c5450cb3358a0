#pragma once
// Where the touch areas of the hero's controls lie on the screen, in pixels (origin bottom-left,
// y up): the four combat buttons and the stick at the positions Game keeps (ButtonXPositon ...,
// each the lower-left corner of its picture), the HUD's shop and menu buttons, and the buttons of
// the shop screens. Sizes and places are the HUD layout's (hud_layout/hud_layout.h), the same
// records the pictures are drawn from. A plain value, rebuilt when the controls are
// laid out; no state of its own.
#include <array>

#include "platform/math3d.h"

namespace sk {

class Game;

struct ControlsLayout {
  static constexpr int kButtonCount = 18;  // PlayerControls::E_ButtonsName::Max

  // One touch area: a circle around Center (radius: RoundButtonRadius) or a rectangle.
  struct Area {
    bool useRadius = true;
    Vec2 Center;
    float Left = 0, Bottom = 0, Width = 0, Height = 0;
  };
  // A HUD element's rectangle in whole pixels, as the HUD computes it.
  struct ElementRect {
    int Left = 0, Bottom = 0, Width = 0, Height = 0;
    // Halves rounded towards zero before the sum, as the HUD does.
    Vec2 Center() const {
      return {static_cast<float>(Left + Width / 2), static_cast<float>(Bottom + Height / 2)};
    }
    Vec2 HalfSize() const { return {static_cast<float>(Width / 2), static_cast<float>(Height / 2)}; }
  };
  // Lower-left corners of the stick and of the three combat buttons.
  struct Positions {
    Vec2 ButtonX, ButtonO, ButtonR, Joystick;
  };

  std::array<Area, kButtonCount> Buttons{};
  Vec2 JoystickCenter;
  float JoystickRadius = 0;  // half the stick picture's width
  float RoundButtonRadius = 0;  // 0.07 of the screen width

  static ElementRect Element(float left, float bottom, float width, float height, int screenW, int screenH);
  // Game's positions (the HUD layout's corners moved by the scene's offsets); without a Game, the
  // layout's corners.
  static Positions ControlPositions(const Game* game);
  static ControlsLayout Build(int screenW, int screenH, const Positions& positions);
  // The picture drawn for shop button `button` (ShopOk to ShopInfoBack), where the keyboard / pad
  // focus frames it: the dialog buttons' touch areas reach below their pictures, and the buy
  // dialog's back area is not its plate.
  static ElementRect ShopPicture(int button, int screenW, int screenH);
};

}  // namespace sk
