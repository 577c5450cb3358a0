#pragma once
// UTF-8 decoding for texts on screen (menus are in English and Turkish: ğ ş ı İ ö ü ç).
// Malformed bytes decode as U+FFFD one byte at a time, so a bad string still draws.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sk {

constexpr uint32_t kReplacementChar = 0xFFFD;

// Decodes the code point starting at `i` and moves `i` past it.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
size_t CountCodePoints(std::string_view s);

}  // namespace sk
