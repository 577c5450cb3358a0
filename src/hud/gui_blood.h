#pragma once
// Where blood lands on the screen when a body is cut apart: 16 anchor points (fractions of the
// screen) that each catch a splash with some chance, and the four splash glyphs of the atlas.
#include "hud_layout/gui_rect.h"
#include "platform/math3d.h"

namespace sk {

struct GuiBlood {
  static constexpr int kAnchors = 16;
  static constexpr float AnchorX[kAnchors] = {0.185f, 0.2f,  0.25f, 0.367f, 0.391f, 0.343f, 0.52f, 0.48f,
                                              0.484f, 0.52f, 0.575f, 0.688f, 0.66f, 0.67f, 0.665f, 0.805f};
  static constexpr float AnchorY[kAnchors] = {0.406f, 0.62f, 0.478f, 0.667f, 0.461f, 0.31f, 0.72f, 0.57f,
                                              0.39f,  0.26f, 0.455f, 0.781f, 0.6f,   0.356f, 0.236f, 0.53f};
  static constexpr int kGlyphs = 4;
  static constexpr int kGlyphPixels = 84;
  static constexpr int GlyphLeft[kGlyphs] = {0, 0, 84, 84};
  static constexpr int GlyphLower[kGlyphs] = {84, 168, 84, 168};

  // ceil(0.084 x screen width).
  static int BloodSize() { return GuiRect::CeilPixels(0.084f, ScreenWidthPixels()); }
  // The anchor in pixels.
  static Vec2 Anchor(int i);

 private:
  static int ScreenWidthPixels();
};

}  // namespace sk
