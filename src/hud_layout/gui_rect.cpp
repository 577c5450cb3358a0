#include "hud_layout/gui_rect.h"

#include <cmath>

#include "hud_layout/hud_screen.h"

namespace sk {

int GuiRect::CeilPixels(float fraction, int pixels) {
  float v = fraction * static_cast<float>(pixels);
  return static_cast<int>(std::ceil(v - 1e-3f));
}

GuiRect::Pixels GuiRect::PixelsAt(int w, int h) const {
  // The frame the fractions apply to: the whole screen when stretched, else the largest 16:9
  // rectangle inside it.
  int fw = w, fh = h;
  if (anchor != kStretch) {
    if (w * 9 > h * 16) fw = (h * 16 + 8) / 9;
    else fh = (w * 9 + 15) / 16;
  }
  Pixels p;
  p.width = CeilPixels(_ScreenWidth, fw);
  p.height = _ScreenHeight == kSquare ? p.width : CeilPixels(_ScreenHeight, fh);
  p.left = CeilPixels(_ScreenLeft, fw);
  p.bottom = CeilPixels(_ScreenBottom, fh);
  if (anchor == kCentre) {
    p.left += (w - fw) / 2;
    p.bottom += (h - fh) / 2;
  } else if (anchor == kEdge) {
    // An element on the right (upper) half keeps its distance to the right (upper) edge.
    if (_ScreenLeft + _ScreenWidth / 2 > 0.5f) p.left += w - fw;
    const float heightFraction = fh > 0 ? static_cast<float>(p.height) / static_cast<float>(fh) : 0;
    if (_ScreenBottom + heightFraction / 2 > 0.5f) p.bottom += h - fh;
  }
  if (anchor != kStretch) {
    // Rounding every value up can push an element that ends at the frame's edge one pixel out.
    if (p.left + p.width > w) p.left = w - p.width;
    if (p.bottom + p.height > h) p.bottom = h - p.height;
  }
  return p;
}

int GuiRect::ScreenLeft() const { return PixelsAt(HudScreen::Width(), HudScreen::Height()).left; }
int GuiRect::ScreenBottom() const { return PixelsAt(HudScreen::Width(), HudScreen::Height()).bottom; }
int GuiRect::ScreenWidth() const { return PixelsAt(HudScreen::Width(), HudScreen::Height()).width; }
int GuiRect::ScreenHeight() const { return PixelsAt(HudScreen::Width(), HudScreen::Height()).height; }

Vec2 GuiRect::Center() const {
  return {static_cast<float>(ScreenLeft() + ScreenWidth() / 2), static_cast<float>(ScreenBottom() + ScreenHeight() / 2)};
}
Vec2 GuiRect::Corner() const { return {static_cast<float>(ScreenLeft()), static_cast<float>(ScreenBottom())}; }
Vec2 GuiRect::Size() const { return {static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())}; }

}  // namespace sk
