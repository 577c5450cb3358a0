#pragma once
// GuiNumbers: a row of digit quads, digit 0 (the ones) at the right. The glyphs 0 to 9 stand
// side by side in the atlas from the rectangle of "0", each `UvWidth` wide; showing a glyph
// moves a quad's texture rectangle along that row.
#include <vector>

#include "platform/math3d.h"

namespace sk {

class SpriteUI;
struct SpriteQuad;

class GuiNumbers {
 public:
  GuiNumbers() { Sprites.reserve(6); }

  std::vector<SpriteQuad*> Sprites;
  int UvLeft = 0;
  int UvTop = 0;
  int UvWidth = 0;
  int UvHeight = 0;
  // A minus sign, kept for layouts that want one; the HUD draws none.
  SpriteQuad* Minus = nullptr;
  int MinusLeftScreen = 0;
  int MinusBottomScreen = 0;

  void ShowGlyph(SpriteUI& ui, int digit, int glyph) const;
  // Draws `number` (capped at `max`) without leading zeros; -1 hides every digit. Digits beyond
  // the row are not drawn.
  void Show(SpriteUI& ui, int number, int max) const;
  // The glyph a digit quad shows now, -1 when hidden or missing.
  int GlyphOf(const SpriteUI& ui, int digit) const;
};

}  // namespace sk
