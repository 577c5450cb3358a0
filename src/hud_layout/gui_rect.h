#pragma once
// A HUD layout rectangle: where something sits on the screen, as fractions of the screen width
// and height, and which pixel rectangle of the atlas it shows. Pixel values are worked out on
// every read from the current screen size, rounding up, so they follow the screen; quads already
// made keep the size they were made with until someone resizes them.
//
// The fractions are those of a 16:9 screen. On another shape they apply to the largest 16:9 frame
// the screen holds, so pictures keep their shape (a round heart stays round, square buttons stay
// apart): a HUD element keeps its distance to the nearest screen edges (kEdge: the stick to the
// lower-left corner, the pause button to the upper-right), a panel of the shop or a message sits
// in the centred frame (kCentre), and a full-screen picture stretches over the whole screen
// (kStretch). On a 16:9 screen all three give the same pixels.
//
// Atlas rectangles count from the atlas's top-left corner: left edge, lower edge (y downwards),
// width, height; the field holding the lower edge keeps its historical name `_UvTop`.
#include "platform/math3d.h"

namespace sk {

struct GuiRect {
  static constexpr float kSquare = -1;  // as a height: as many pixels high as wide
  enum E_Anchor : int { kEdge = 0, kCentre = 1, kStretch = 2 };

  float _ScreenLeft = 0;
  float _ScreenBottom = 0;
  float _ScreenWidth = 0;
  float _ScreenHeight = 0;
  int _UvLeft = 0;
  int _UvTop = 0;
  int _UvWidth = 0;
  int _UvHeight = 0;
  E_Anchor anchor = kEdge;

  // The pixel rectangle on a W x H screen (the Screen... reads use the current screen).
  struct Pixels {
    int left = 0, bottom = 0, width = 0, height = 0;
  };
  Pixels PixelsAt(int screenW, int screenH) const;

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
