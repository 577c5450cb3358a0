#pragma once
// A text drawn in the world at its node, facing the camera's view plane (the HUD's texts under
// the pixel-sized screen camera, where one unit is one pixel). UTF-8; '\n' breaks lines. The
// host lays the glyphs out from its font atlas; the bounds here are an estimate from the font
// size, good enough for culling.
#include <string>

#include "platform/render/renderer.h"

namespace sk {

enum class E_TextAnchor : uint8_t {
  LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft, UpperCenter, UpperRight
};

// Fraction of the text block's width and height left of / below the anchor point.
Vec2 AnchorFraction(E_TextAnchor anchor);

class TextRenderer : public Renderer {
 public:
  TextRenderer() : Renderer(E_Kind::Text) {}

  std::string text;
  float fontSize = 32;     // line height in world units
  Color color{1, 1, 1, 1};
  E_TextAnchor anchor = E_TextAnchor::LowerLeft;
  float lineSpacing = 1.15f;
  // When above 0, a text laid out wider than this is drawn smaller until it fits: a caption sized
  // for one language still fits its plate in another.
  float maxWidth = 0;
  // Lettering as the HUD paints it: with `shaded`, the colour runs from `color` at the top of the
  // block to `lowerColor` at its bottom; with `outline` above 0, a rim of that many world units
  // in `outlineColor` lies around every letter (the text stays readable over any scene).
  bool shaded = false;
  Color lowerColor{1, 1, 1, 1};
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};

  void SetText(std::string_view t) { text = t; }
  Bounds WorldBounds() const override;
};

}  // namespace sk
