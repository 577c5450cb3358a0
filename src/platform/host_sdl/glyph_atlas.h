#pragma once
// The font: DejaVu Sans baked once by stb_truetype into a single-channel atlas texture, covering
// ASCII, Latin-1 and the Turkish letters (ğ Ğ ş Ş ı İ), plus a few signs. Layout turns a UTF-8
// string into glyph quads; a code point the atlas lacks draws as '?'.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_sdl/gl.h"
#include "platform/math3d.h"

namespace sk {

struct GlyphQuad {
  float x0, y0, x1, y1;  // y up, relative to the block's lower-left corner
  float u0, v0, u1, v1;
};

class GlyphAtlas {
 public:
  ~GlyphAtlas();
  bool Load(const std::string& fontPath, std::string& error);
  bool Loaded() const { return texture_ != 0; }
  GLuint Texture() const { return texture_; }
  // The rim field: the atlas's lower half holds, for every glyph at the same place as in the
  // upper half, its distance outside the letter (0 at the edge and within, 1 at RimTexels() or
  // more), so an outline of any width up to that is one quad per glyph.
  static constexpr float RimTexels() { return 8; }
  // Atlas texels per layout pixel (the glyphs are baked oversampled), and one texel in uv.
  static constexpr float TexelsPerPixel() { return 2; }
  Vec2 TexelUv() const;
  static constexpr float RimV() { return 0.5f; }
  float PixelHeight() const { return pixelHeight_; }
  // Lays out `text` with line height `size`; appends to `out` (kept capacity) and returns the
  // block's width and height.
  Vec2 Layout(std::string_view text, float size, float lineSpacing, float alignX, std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    uint32_t codePoint;
    float x0, y0, x1, y1;  // pixels, stb's frame (y down from the baseline)
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph* Find(uint32_t cp) const;

  std::vector<Glyph> glyphs_;  // sorted by code point
  float pixelHeight_ = 48;
  float ascent_ = 0;
  GLuint texture_ = 0;
};

}  // namespace sk
