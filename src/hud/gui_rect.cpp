/*
 * Turns a layout rectangle's screen fractions into whole pixels, reading the screen size anew on
 * each call.
 */
#include "hud/gui_rect.h"

#include <cmath>

#include "hud/hud_screen.h"

namespace sk {

int GuiRect::CeilPixels(float fraction, int pixels) {
  // The 0.001 taken off also drops a real excess that small: 72.0005 gives 72, 72.01 gives 73.
  float v = fraction * static_cast<float>(pixels);
  return static_cast<int>(std::ceil(v - 1e-3f));
}

int GuiRect::ScreenLeft() const { return CeilPixels(_ScreenLeft, HudScreen::Width()); }
int GuiRect::ScreenBottom() const { return CeilPixels(_ScreenBottom, HudScreen::Height()); }
int GuiRect::ScreenWidth() const { return CeilPixels(_ScreenWidth, HudScreen::Width()); }
int GuiRect::ScreenHeight() const {
  // -1 is exact in a float, so the == test is reliable.
  return _ScreenHeight == kSquare ? ScreenWidth() : CeilPixels(_ScreenHeight, HudScreen::Height());
}

Vec2 GuiRect::Center() const {
  // Integer halves keep the centre on a whole pixel: left 10 and width 101 give 60.
  return {static_cast<float>(ScreenLeft() + ScreenWidth() / 2), static_cast<float>(ScreenBottom() + ScreenHeight() / 2)};
}
Vec2 GuiRect::Corner() const { return {static_cast<float>(ScreenLeft()), static_cast<float>(ScreenBottom())}; }
Vec2 GuiRect::Size() const { return {static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())}; }

}  // namespace sk
