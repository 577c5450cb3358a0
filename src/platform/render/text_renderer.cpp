/*
 * Estimates a text's box from its longest line and its line count, without measuring glyphs, and
 * shifts it by the anchor.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>

#include "platform/render/utf8.h"
#include "platform/scene_node.h"

namespace sk {

Vec2 AnchorFraction(E_TextAnchor anchor) {
  // Relies on the enum's order, three columns to a row from the bottom up: MiddleRight is 5, so 5
  // % 3 = 2 and 5 / 3 = 1 give {1, 0.5}.
  int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

Bounds TextRenderer::WorldBounds() const {
  if (text.empty()) return {};
  size_t longest = 0, current = 0;
  int lines = 1;
  // DecodeUtf8 has to move i on, as the loop has no step of its own.
  for (size_t i = 0; i < text.size();) {
    if (DecodeUtf8(text, i) == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  // Generous: DejaVu's widest glyphs are about 0.75 em.
  float w = static_cast<float>(longest) * fontSize * 0.75f;
  float h = static_cast<float>(lines) * fontSize * lineSpacing;
  Vec2 a = AnchorFraction(anchor);
  Vec3 lo{-a.x * w, -a.y * h, -1};
  Bounds local = Bounds::FromMinMax(lo, lo + Vec3{w, h, 2});
  const Transform& t = Node().WorldTransform();
  Transform noScale{t.position, t.rotation, Vec3::One()};
  return local.Transformed(noScale);
}

}  // namespace sk
