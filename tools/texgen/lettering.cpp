/*
 * Draws single lines of text onto a Canvas from a font file that the constructor loads into font_.
 * An empty font_ is the sign that no font is usable: Width then returns 0 and Centred draws
 * nothing. Both set up a fresh stbtt_fontinfo over those bytes on entry. Centred uses Width to
 * shrink the line into its box, rasterises it into a coverage buffer, then paints a dark outline
 * and a gradient fill from that buffer.
 */
#include "lettering.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace texgen {
namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

Lettering::Lettering() {
  FILE* f = std::fopen(kFont, "rb");
  if (!f) return;
  unsigned char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) font_.insert(font_.end(), buf, buf + n);
  std::fclose(f);
  stbtt_fontinfo info;
  // Data that stb_truetype rejects is dropped, so it counts as no font.
  if (!stbtt_InitFont(&info, font_.data(), 0)) font_.clear();
}

float Lettering::Width(const char* text, float px) const {
  if (font_.empty()) return 0;
  stbtt_fontinfo info;
  stbtt_InitFont(&info, font_.data(), 0);
  float scale = stbtt_ScaleForPixelHeight(&info, px);
  float w = 0;
  for (const char* p = text; *p; ++p) {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&info, *p, &adv, &lsb);
    w += static_cast<float>(adv) * scale;
    // Kerning belongs to a pair, so the last character has none. Centred must advance its pen by
    // the same sums, or the line would sit off centre.
    if (p[1]) w += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, p[0], p[1]));
  }
  return w;
}

void Lettering::Centred(Canvas& c, const char* text, int x0, int y0, int x1, int y1, float px, Rgb top, Rgb bottom,
                        float outline) const {
  if (font_.empty()) return;
  stbtt_fontinfo info;
  stbtt_InitFont(&info, font_.data(), 0);
  // Room is kept for the outline on both sides: a 50 x 76 box with outline 3 leaves 42 x 70, so a
  // requested size of 74 drops to 70.
  float boxW = static_cast<float>(x1 - x0) - 2 * outline - 2, boxH = static_cast<float>(y1 - y0) - 2 * outline;
  px = std::min(px, boxH);
  float w = Width(text, px);
  if (w > boxW) {
    // Width grows in proportion to px, so one scaling is enough: a line twice as wide as the room
    // gets half the size.
    px *= boxW / w;
    w = Width(text, px);
  }
  float scale = stbtt_ScaleForPixelHeight(&info, px);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float capH = static_cast<float>(ascent) * scale * 0.72f;  // upper-case letters and digits
  // y runs down, so the baseline lies half a capital's height below the middle of the box.
  float baseline = static_cast<float>(y0 + y1) * 0.5f + capH * 0.5f;
  float x = static_cast<float>(x0 + x1) * 0.5f - w * 0.5f;
  // Coverage of the whole line first, then outline and fill from it.
  int cw = x1 - x0, ch = y1 - y0;
  std::vector<float> cover(static_cast<size_t>(cw * ch), 0.0f);
  for (const char* p = text; *p; ++p) {
    int gw, gh, xo, yo;
    unsigned char* g = stbtt_GetCodepointBitmap(&info, scale, scale, *p, &gw, &gh, &xo, &yo);
    // xo and yo lead from the pen on the baseline to the bitmap's top left; taking off x0 and y0
    // makes the position local to the cover buffer.
    int gx = static_cast<int>(std::lround(x)) + xo - x0, gy = static_cast<int>(std::lround(baseline)) + yo - y0;
    for (int j = 0; j < gh; ++j)
      for (int i = 0; i < gw; ++i) {
        int cx = gx + i, cy = gy + j;
        if (cx < 0 || cy < 0 || cx >= cw || cy >= ch) continue;
        float& v = cover[static_cast<size_t>(cy * cw + cx)];
        // Keeps the larger value, so a glyph's empty pixels can't erase a neighbour whose bitmap
        // overlaps.
        v = std::max(v, g[j * gw + i] / 255.0f);
      }
    stbtt_FreeBitmap(g, nullptr);
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&info, *p, &adv, &lsb);
    x += static_cast<float>(adv) * scale;
    if (p[1]) x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, p[0], p[1]));
  }
  int r = static_cast<int>(std::ceil(outline));
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) {
      // Spreads the coverage over a disc of r pixels by taking its maximum. This also reaches
      // under the letters, so the fill has to be painted afterwards.
      float o = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          int u = i + dx, v = j + dy;
          if (u < 0 || v < 0 || u >= cw || v >= ch || dx * dx + dy * dy > r * r) continue;
          o = std::max(o, cover[static_cast<size_t>(v * cw + u)]);
        }
      if (o > 0) c.FillRect(x0 + i, y0 + j, x0 + i + 1, y0 + j + 1, Rgb{0.05f, 0.03f, 0.03f}, o * 0.9f);
    }
  for (int j = 0; j < ch; ++j) {
    // The gradient spans the box rather than the glyphs, so letters that don't fill its height
    // show only the middle of the range.
    float t = ch > 1 ? static_cast<float>(j) / static_cast<float>(ch - 1) : 0;
    Rgb col = Mix(top, bottom, t);
    for (int i = 0; i < cw; ++i) {
      float v = cover[static_cast<size_t>(j * cw + i)];
      if (v > 0) c.FillRect(x0 + i, y0 + j, x0 + i + 1, y0 + j + 1, col, v);
    }
  }
}

}  // namespace texgen
