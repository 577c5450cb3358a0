/*
 * Loads pictures into tightly packed RGBA8, writes them as PNG, flips them and measures how far
 * two differ. Loading runs from a capped file read through a header check to the full decode, and
 * fills the output only once all have succeeded.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/data_value.h"

namespace sk {

bool LoadImageFile(const std::string& path, Image& out, std::string* error) {
  out = {};
  std::string bytes, why;
  if (!ReadTextFile(path, bytes, &why, kMaxImageFileBytes)) {
    if (error) *error = why;
    return false;
  }
  auto fail = [&](const std::string& reason) {
    if (error) *error = path + ": " + reason;
    return false;
  };
  const auto* raw = reinterpret_cast<const stbi_uc*>(bytes.data());
  // The read's size cap keeps this within int range.
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  // The header is checked first, so a small file claiming a huge picture allocates nothing.
  if (!stbi_info_from_memory(raw, size, &w, &h, &n)) return fail(std::string("not a readable image (") + stbi_failure_reason() + ")");
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
    return fail(std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
                " a side");
  // The final 4 forces four channels whatever the file holds; n still reports the file's own
  // count.
  stbi_uc* data = stbi_load_from_memory(raw, size, &w, &h, &n, 4);
  if (!data) return fail(std::string("not a readable image (") + stbi_failure_reason() + ")");
  out.width = w;
  out.height = h;
  // The pixels are copied because stb owns its buffer, which must be released with
  // stbi_image_free.
  out.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

bool WritePng(const std::string& path, const Image& image) {
  if (image.Empty()) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

void FlipRows(Image& image) {
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
  // With an odd height the middle row is already in place.
  for (int y = 0; y < image.height / 2; ++y) {
    uint8_t* a = image.Row(y);
    uint8_t* b = image.Row(image.height - 1 - y);
    std::memcpy(row.data(), a, row.size());
    std::memcpy(a, b, row.size());
    std::memcpy(b, row.data(), row.size());
  }
}

ImageDiff CompareImages(const Image& a, const Image& b, int threshold) {
  ImageDiff d;
  // Mismatched or empty images return zero differences, so check sameSize before reading the other
  // results.
  if (a.width != b.width || a.height != b.height || a.Empty()) return d;
  d.sameSize = true;
  uint64_t sum = 0, over = 0;
  size_t n = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
  for (size_t i = 0; i < n; ++i) {
    int worst = 0;
    // Alpha is left out of both measures.
    for (int c = 0; c < 3; ++c) {
      int diff = std::abs(static_cast<int>(a.pixels[i * 4 + c]) - static_cast<int>(b.pixels[i * 4 + c]));
      sum += static_cast<uint64_t>(diff);
      worst = std::max(worst, diff);
    }
    if (worst > threshold) ++over;
  }
  // Two pixels, one differing by 30 in red alone, at threshold 20: meanAbs is 30 / 6 = 5 and
  // overThreshold is 0.5.
  d.meanAbs = static_cast<double>(sum) / static_cast<double>(n * 3);
  d.overThreshold = static_cast<double>(over) / static_cast<double>(n);
  return d;
}

}  // namespace sk
