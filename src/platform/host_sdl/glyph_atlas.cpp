#include "platform/host_sdl/glyph_atlas.h"

#include <algorithm>
#include <cstdio>
#include <stb_truetype.h>

#include "platform/data_value.h"
#include "platform/render/utf8.h"

namespace sk {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;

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
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
    error = "not a font: " + fontPath;
    return false;
  }
  std::vector<int> codePoints;
  for (int c = 32; c < 127; ++c) codePoints.push_back(c);
  for (int c = 160; c < 256; ++c) codePoints.push_back(c);
  for (int c : {0x11E, 0x11F, 0x130, 0x131, 0x15E, 0x15F, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                0x2026, 0x20AC, 0x2190, 0x2192, 0x25B2, 0x25BC, 0xFFFD})
    codePoints.push_back(c);

  std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
  std::vector<stbtt_packedchar> packed(codePoints.size());
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, pixels.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr)) {
    error = "font atlas: cannot start packing";
    return false;
  }
  stbtt_PackSetOversampling(&pc, 2, 2);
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
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasWidth, kAtlasHeight, static_cast<int>(i), &x, &y, &q, 0);
    glyphs_.push_back({static_cast<uint32_t>(codePoints[i]), q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x});
  }
  std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(uint32_t cp) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                             [](const Glyph& g, uint32_t c) { return g.codePoint < c; });
  return it != glyphs_.end() && it->codePoint == cp ? &*it : nullptr;
}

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
      out.push_back({pen + g->x0 * k, baseline - g->y1 * k, pen + g->x1 * k, baseline - g->y0 * k, g->u0, g->v1, g->u1,
                     g->v0});
    }
    pen += g->advance * k;
  }
  return {widest, height};
}

}  // namespace sk
