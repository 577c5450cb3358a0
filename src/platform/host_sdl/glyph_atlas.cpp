/*
 * Bakes a fixed set of glyphs into one texture and lays text out as quads over it. Load packs the
 * letters into a coverage image, appends a second image of the same size that BakeRim fills with
 * the falloff around each letter, and uploads both as one texture. It also fills glyphs_, sorted
 * by code point, which Find searches for Layout. Until Load has succeeded, Layout returns a zero
 * size and adds no quads.
 */
#include "platform/host_sdl/glyph_atlas.h"

#include <algorithm>
#include <cstdio>
#include <stb_truetype.h>

#include "platform/data_value.h"
#include "platform/render/utf8.h"

namespace sk {
namespace {

// The glyphs are packed into the upper half; the lower half is their rim field.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
constexpr int kRim = static_cast<int>(GlyphAtlas::RimTexels());

// Writes into `rim` the distance field of the glyph in `rect` of `cover` (two chamfer sweeps over
// the rectangle grown by the rim; the glyph's own antialiased edge gives the sub-texel start).
void BakeRim(const std::vector<unsigned char>& cover, std::vector<unsigned char>& rim, int x0, int y0, int x1, int y1,
             std::vector<float>& dist) {
  const int gx0 = std::max(0, x0 - kRim), gy0 = std::max(0, y0 - kRim);
  const int gx1 = std::min(kAtlasWidth, x1 + kRim), gy1 = std::min(kAtlasHeight, y1 + kRim);
  const int w = gx1 - gx0, h = gy1 - gy0;
  if (w <= 0 || h <= 0) return;
  constexpr float kFar = 1e6f, kDiag = 1.41421356f;
  dist.assign(static_cast<size_t>(w) * static_cast<size_t>(h), kFar);
  auto at = [&](int x, int y) -> float& { return dist[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float c = static_cast<float>(cover[static_cast<size_t>(y) * kAtlasWidth + static_cast<size_t>(x)]) / 255.0f;
      // An edge texel's coverage stands for its distance from the outline: 0.25 covered starts at
      // 0.25, half covered or more starts at 0. Uncovered texels keep kFar until a sweep reaches
      // them.
      if (c > 0) at(x - gx0, y - gy0) = std::max(0.0f, 0.5f - c);
    }
  auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
    at(x, y) = std::min(at(x, y), at(nx, ny) + step);
  };
  // This sweep carries distances right and down, the next one left and up. Each reads neighbours
  // that its own order has already visited, so it takes both to reach every side of the letter.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      relax(x, y, -1, 0, 1);
      relax(x, y, 0, -1, 1);
      relax(x, y, -1, -1, kDiag);
      relax(x, y, 1, -1, kDiag);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1);
      relax(x, y, 0, 1, 1);
      relax(x, y, 1, 1, kDiag);
      relax(x, y, -1, 1, kDiag);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Stored inverted: the letter itself is 255 and the value falls to 0 at 8 texels, so a
      // distance of 2 gives 0.75 and is written as 191.
      const float f = std::clamp(1.0f - at(x, y) / GlyphAtlas::RimTexels(), 0.0f, 1.0f);
      rim[static_cast<size_t>(gy0 + y) * kAtlasWidth + static_cast<size_t>(gx0 + x)] =
          static_cast<unsigned char>(f * 255.0f + 0.5f);
    }
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Load(const std::string& fontPath, std::string& error) {
  std::string data;
  if (!ReadTextFile(fontPath, data) || data.empty()) {
    error = "cannot read the font " + fontPath;
    return false;
  }
  // Both info and the packer read the font through this pointer, so data must stay alive and
  // unchanged until the glyphs are built.
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
    error = "not a font: " + fontPath;
    return false;
  }
  std::vector<int> codePoints;
  // The control codes 127 to 159 are left out of the two ranges; '?' lies in the first, so
  // Layout's fallback is in the set.
  for (int c = 32; c < 127; ++c) codePoints.push_back(c);
  for (int c = 160; c < 256; ++c) codePoints.push_back(c);
  for (int c : {0x11E, 0x11F, 0x130, 0x131, 0x15E, 0x15F, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                0x2026, 0x20AC, 0x2190, 0x2192, 0x25B2, 0x25BC, 0xFFFD})
    codePoints.push_back(c);

  std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
  std::vector<stbtt_packedchar> packed(codePoints.size());
  stbtt_pack_context pc;
  // The padding is 18 texels: two neighbouring rims take 8 each, and BakeRim overwrites its whole
  // grown rectangle, so glyphs packed closer would erase parts of each other's rim.
  if (!stbtt_PackBegin(&pc, pixels.data(), kAtlasWidth, kAtlasHeight, 0, 2 * kRim + 2, nullptr)) {
    error = "font atlas: cannot start packing";
    return false;
  }
  stbtt_PackSetOversampling(&pc, static_cast<unsigned>(TexelsPerPixel()), static_cast<unsigned>(TexelsPerPixel()));
  stbtt_pack_range range{};
  range.font_size = pixelHeight_;
  range.array_of_unicode_codepoints = codePoints.data();
  range.num_chars = static_cast<int>(codePoints.size());
  range.chardata_for_range = packed.data();
  int ok = stbtt_PackFontRanges(&pc, bytes, 0, &range, 1);
  stbtt_PackEnd(&pc);
  if (!ok) {
    error = "font atlas: glyphs do not fit";
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight_);

  glyphs_.clear();
  for (size_t i = 0; i < codePoints.size(); ++i) {
    // The pen starts at 0 for each glyph, so the quad is relative to it and x comes back as the
    // advance, both in pixels at pixelHeight_.
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasWidth, kAtlasHeight, static_cast<int>(i), &x, &y, &q, 0);
    // v in the whole texture, whose upper half the packing filled.
    glyphs_.push_back({static_cast<uint32_t>(codePoints[i]), q.x0, q.y0, q.x1, q.y1, q.s0, q.t0 * 0.5f, q.s1,
                       q.t1 * 0.5f, x});
  }
  // The width stays the same, so doubling the size appends rows and leaves the packed ones in
  // place. The rim of texel (x, y) then lies at (x, y + 1024), which is RimV() further along in v.
  pixels.resize(pixels.size() * 2, 0);
  {
    std::vector<unsigned char> rim(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    std::vector<float> dist;
    for (const stbtt_packedchar& p : packed) BakeRim(pixels, rim, p.x0, p.y0, p.x1, p.y1, dist);
    std::copy(rim.begin(), rim.end(), pixels.begin() + static_cast<std::ptrdiff_t>(rim.size()));
  }
  std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, 2 * kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

Vec2 GlyphAtlas::TexelUv() const { return {1.0f / kAtlasWidth, 0.5f / kAtlasHeight}; }

const GlyphAtlas::Glyph* GlyphAtlas::Find(uint32_t cp) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                             [](const Glyph& g, uint32_t c) { return g.codePoint < c; });
  return it != glyphs_.end() && it->codePoint == cp ? &*it : nullptr;
}

// The first pass measures, the second emits quads. Both must decode and fall back to '?' alike, or
// lines would be aligned by the wrong widths. A trailing newline counts as one more, empty line in
// the height.
Vec2 GlyphAtlas::Layout(std::string_view text, float size, float lineSpacing, float alignX,
                        std::vector<GlyphQuad>& out) const {
  if (glyphs_.empty() || text.empty()) return {};
  float k = size / pixelHeight_;
  float lineHeight = size * lineSpacing;
  // First pass: line widths, so lines can be aligned inside the block.
  float lineWidths[64] = {};
  int lines = 1;
  float pen = 0, widest = 0;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i);
    if (cp == '\n') {
      if (lines < 64) lineWidths[lines - 1] = pen;
      widest = std::max(widest, pen);
      pen = 0;
      ++lines;
      continue;
    }
    const Glyph* g = Find(cp);
    if (!g) g = Find('?');
    if (g) pen += g->advance * k;
  }
  if (lines <= 64) lineWidths[lines - 1] = pen;
  widest = std::max(widest, pen);
  float height = static_cast<float>(lines) * lineHeight;

  int line = 0;
  auto lineStart = [&](int l) { return (widest - (l < 64 ? lineWidths[l] : widest)) * alignX; };
  pen = lineStart(0);
  // Baseline of the first line, measured down from the block's top, converted to y up.
  float baseline = height - (ascent_ * k + (lineHeight - size) * 0.5f);
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = DecodeUtf8(text, i);
    if (cp == '\n') {
      ++line;
      pen = lineStart(line);
      baseline -= lineHeight;
      continue;
    }
    const Glyph* g = Find(cp);
    if (!g) g = Find('?');
    if (!g) continue;
    if (g->x1 > g->x0) {
      // Glyph y runs down and quad y runs up, so the glyph's y1 gives the quad's lower edge, and
      // v1 has to go with it.
      out.push_back({pen + g->x0 * k, baseline - g->y1 * k, pen + g->x1 * k, baseline - g->y0 * k, g->u0, g->v1, g->u1,
                     g->v0});
    }
    pen += g->advance * k;
  }
  return {widest, height};
}

}  // namespace sk
