/*
 * Draws a whole number on a row of quads by giving each place its glyph's texture rectangle and
 * hiding unused places. Show picks the digits, ShowGlyph moves the rectangle, and GlyphOf reverses
 * that step.
 */
#include "hud/gui_numbers.h"

#include <cmath>

#include "hud/sprite_ui.h"

namespace sk {

void GuiNumbers::ShowGlyph(SpriteUI& ui, int digit, int glyph) const {
  if (digit < 0 || digit >= static_cast<int>(Sprites.size())) return;
  ui.SetSpriteUv(Sprites[digit], UvLeft + glyph * UvWidth, UvTop, UvWidth, UvHeight);
}

void GuiNumbers::Show(SpriteUI& ui, int number, int max) const {
  int count = static_cast<int>(Sprites.size());
  if (number == -1) {
    for (SpriteQuad* q : Sprites) ui.HideQuad(q);
    return;
  }
  int v = number < max ? number : max;
  if (v < 0) v = 0;  // only -1 means "nothing"; other negatives draw as 0
  // Digit k shows while v has that many places; digit 0 always.
  int divisor = 1;
  // For v = 305 the quads get 5, 0 and 3; at divisor 1000 the fourth is hidden.
  for (int k = 0; k < count; ++k, divisor *= 10) {
    bool needed = k == 0 || v >= divisor;
    if (!needed) {
      ui.HideQuad(Sprites[k]);
      continue;
    }
    ui.ShowQuad(Sprites[k]);
    ShowGlyph(ui, k, (v / divisor) % 10);
    // A divisor of 1,000,000,000 is the last power of ten an int holds, so stop before multiplying
    // again.
    if (divisor > 100000000) break;
  }
}

int GuiNumbers::GlyphOf(const SpriteUI& ui, int digit) const {
  if (digit < 0 || digit >= static_cast<int>(Sprites.size()) || !Sprites[digit] || !Sprites[digit]->visible) return -1;
  if (UvWidth <= 0) return -1;
  // Rounding, not truncating, keeps float error in the stored coordinate from giving the glyph
  // before.
  int left = static_cast<int>(std::lround(Sprites[digit]->uvLowerLeft.x * static_cast<float>(ui.AtlasWidth)));
  return (left - UvLeft) / UvWidth;
}

}  // namespace sk
