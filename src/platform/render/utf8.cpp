/*
 * Turns UTF-8 bytes into code points for drawing and refuses overlong, surrogate and out-of-range
 * forms. Counting runs the same decoder, so a malformed byte counts as one character, just as it
 * is drawn.
 */
#include "platform/render/utf8.h"

namespace sk {

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  if (i >= s.size()) return 0;
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  uint32_t cp, minimum;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1Fu, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0Fu, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07u, minimum = 0x10000;
  } else {
    ++i;
    return kReplacementChar;
  }
  if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short
    ++i;
    return kReplacementChar;
  }
  for (int k = 1; k <= extra; ++k) {
    uint8_t b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacementChar;
    }
    // Each continuation byte adds six bits: C4 9F starts as 0x04 and becomes 0x100 | 0x1F = 0x11F,
    // which is ğ.
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // C0 80 decodes to 0, below its minimum of 0x80, so it is refused as overlong.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacementChar;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) DecodeUtf8(s, i);
  return n;
}

}  // namespace sk
