#pragma once
// A HUD layout rectangle: where something sits on the screen, as fractions of the screen width
// and height, and which pixel rectangle of the atlas it shows. Pixel values are worked out on
// every read from the current screen size, rounding up, so they follow the screen; quads already
// made keep the size they were made with until someone resizes them.
//
// Atlas rectangles count from the atlas's top-left corner: left edge, lower edge (y downwards),
// width, height; the field holding the lower edge keeps its historical name `_UvTop`.
#include "platform/math3d.h"

namespace sk {

struct GuiRect {
  static constexpr float kSquare = -1;  // as a height: as many pixels high as wide

  float _ScreenLeft = 0;
  float _ScreenBottom = 0;
  float _ScreenWidth = 0;
  float _ScreenHeight = 0;
  int _UvLeft = 0;
  int _UvTop = 0;
  int _UvWidth = 0;
  int _UvHeight = 0;

  int ScreenLeft() const;
  int ScreenBottom() const;
  int ScreenWidth() const;
  int ScreenHeight() const;
  int UvLeft() const { return _UvLeft; }
  int UvTop() const { return _UvTop; }
  int UvWidth() const { return _UvWidth; }
  int UvHeight() const { return _UvHeight; }
  // Corner plus half the size, each half rounded towards zero first.
  Vec2 Center() const;
  Vec2 Corner() const;
  Vec2 Size() const;

  // ceil(fraction x pixels), forgiving the float error of fractions written in decimal (0.1 x 720
  // is 72, not 73).
  static int CeilPixels(float fraction, int pixels);
};

}  // namespace sk
