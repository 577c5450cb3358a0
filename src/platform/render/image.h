#pragma once
// RGBA8 images on the CPU: loading PNG files for textures, writing PNG screenshots, comparing
// pictures in tests. Rows run top to bottom as in the file.
#include <cstdint>
#include <string>
#include <vector>

namespace sk {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4
  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4; }
};

// False (and an empty image) when the file is missing, larger than kMaxImageFileBytes, claims
// more than kMaxImageSide pixels a side, or is not an image stb can read; the reason, naming the
// file, goes to `error` when given.
inline constexpr size_t kMaxImageFileBytes = 64u << 20;
inline constexpr int kMaxImageSide = 8192;
bool LoadImageFile(const std::string& path, Image& out, std::string* error = nullptr);
bool WritePng(const std::string& path, const Image& image);
void FlipRows(Image& image);

// How far two same-sized images differ: the mean absolute channel difference (0..255) and the
// share of pixels whose largest channel difference exceeds `threshold`.
struct ImageDiff {
  bool sameSize = false;
  double meanAbs = 0;
  double overThreshold = 0;
};
ImageDiff CompareImages(const Image& a, const Image& b, int threshold);

}  // namespace sk
