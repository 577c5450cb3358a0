// sk_gallery: the picture half of the gallery (tools/gallery/gallery.sh renders the views).
//   sk_gallery sheet OUT.png COLUMNS SHRINK IN.png...   tiles the pictures, each shrunk SHRINK times
//   sk_gallery silhouettes POSED.png EMPTY.png NAME...  cuts the actors standing in a row out of
//       POSED against the same view without them, and prints how much each two silhouettes
//       overlap (intersection over union, aligned at the feet); exits 1 when any two kinds
//       overlap by 80 % or more, or the row does not hold one actor per name.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace sk {
namespace {

constexpr double kMaxOverlap = 0.80;
constexpr int kDiffThreshold = 24;  // largest channel difference that still counts as backdrop

Image Shrink(const Image& in, int k) {
  Image out;
  out.width = in.width / k;
  out.height = in.height / k;
  out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < k; ++dy)
          for (int dx = 0; dx < k; ++dx) sum += in.Row(y * k + dy)[(x * k + dx) * 4 + c];
        out.Row(y)[x * 4 + c] = static_cast<uint8_t>(sum / (k * k));
      }
  return out;
}

int Sheet(const std::string& outPath, int columns, int shrink, const std::vector<std::string>& inputs) {
  std::vector<Image> tiles;
  for (const std::string& p : inputs) {
    Image im;
    std::string error;
    if (!LoadImageFile(p, im, &error)) {
      std::fprintf(stderr, "sk_gallery: %s\n", error.c_str());
      return 1;
    }
    tiles.push_back(Shrink(im, shrink));
  }
  if (tiles.empty()) return 1;
  int tw = tiles[0].width, th = tiles[0].height;
  int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Image sheet;
  sheet.width = tw * columns;
  sheet.height = th * rows;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4, 255);
  for (size_t i = 0; i < tiles.size(); ++i) {
    int ox = static_cast<int>(i) % columns * tw, oy = static_cast<int>(i) / columns * th;
    const Image& t = tiles[i];
    for (int y = 0; y < std::min(th, t.height); ++y)
      std::copy_n(t.Row(y), std::min(tw, t.width) * 4, sheet.Row(oy + y) + ox * 4);
  }
  if (!WritePng(outPath, sheet)) {
    std::fprintf(stderr, "sk_gallery: cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}

struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> on;
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<size_t>(y * width + x)]; }
};

// Actor pixels of columns [x0, x1), cropped to their box.
Mask Cut(const Mask& all, int x0, int x1) {
  int top = all.height, bottom = -1, left = x1, right = x0 - 1;
  for (int y = 0; y < all.height; ++y)
    for (int x = x0; x < x1; ++x)
      if (all.At(x, y)) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
  Mask m;
  if (bottom < 0) return m;
  m.width = right - left + 1;
  m.height = bottom - top + 1;
  m.on.assign(static_cast<size_t>(m.width * m.height), 0);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) m.on[static_cast<size_t>(y * m.width + x)] = all.At(left + x, top + y);
  return m;
}

// Intersection over union with both silhouettes standing on one line, centred on each other.
double Overlap(const Mask& a, const Mask& b) {
  int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
  long both = 0, either = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool pa = a.At(x - (w - a.width) / 2, y - (h - a.height));
      bool pb = b.At(x - (w - b.width) / 2, y - (h - b.height));
      both += pa && pb;
      either += pa || pb;
    }
  return either > 0 ? static_cast<double>(both) / static_cast<double>(either) : 1.0;
}

int Silhouettes(const std::string& posedPath, const std::string& emptyPath, const std::vector<std::string>& names) {
  Image posed, empty;
  std::string error;
  if (!LoadImageFile(posedPath, posed, &error) || !LoadImageFile(emptyPath, empty, &error)) {
    std::fprintf(stderr, "sk_gallery: %s\n", error.c_str());
    return 1;
  }
  if (posed.width != empty.width || posed.height != empty.height) {
    std::fprintf(stderr, "sk_gallery: %s and %s differ in size\n", posedPath.c_str(), emptyPath.c_str());
    return 1;
  }
  Mask all;
  all.width = posed.width;
  all.height = posed.height;
  all.on.assign(static_cast<size_t>(all.width * all.height), 0);
  std::vector<int> columnCount(static_cast<size_t>(all.width), 0);
  for (int y = 0; y < all.height; ++y)
    for (int x = 0; x < all.width; ++x) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(posed.Row(y)[x * 4 + c] - empty.Row(y)[x * 4 + c]));
      if (d > kDiffThreshold) {
        all.on[static_cast<size_t>(y * all.width + x)] = 1;
        ++columnCount[static_cast<size_t>(x)];
      }
    }
  // Actors are the runs of columns holding actor pixels, in screen order; a thin blade or a
  // strap a column or two from its body still belongs to it (actors stand far wider apart).
  constexpr int kJoinGap = 4;
  std::vector<Mask> shapes;
  std::string runs;
  for (int x = 0; x < all.width;) {
    if (!columnCount[static_cast<size_t>(x)]) {
      ++x;
      continue;
    }
    int start = x, end = x;
    while (x < all.width) {
      if (columnCount[static_cast<size_t>(x)]) {
        end = ++x;
        continue;
      }
      int gap = x;
      while (gap < all.width && gap - end < kJoinGap && !columnCount[static_cast<size_t>(gap)]) ++gap;
      if (gap < all.width && gap - end < kJoinGap) {
        x = gap;
        continue;
      }
      break;
    }
    x = end;
    if (end - start >= 3) {
      shapes.push_back(Cut(all, start, end));
      runs += " " + std::to_string(start) + ".." + std::to_string(end);
    }
  }
  if (shapes.size() != names.size()) {
    std::fprintf(stderr, "sk_gallery: %zu silhouettes in %s for %zu names (columns%s)\n", shapes.size(),
                 posedPath.c_str(), names.size(), runs.c_str());
    return 1;
  }
  double worst = 0;
  std::string worstPair;
  std::printf("idle silhouettes overlap (intersection over union, feet aligned):\n");
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      double o = Overlap(shapes[i], shapes[j]);
      std::printf("  %-14s %-14s %5.1f %%\n", names[i].c_str(), names[j].c_str(), 100 * o);
      if (o > worst) worst = o, worstPair = names[i] + " / " + names[j];
    }
  std::printf("most alike: %s at %.1f %% (limit %.0f %%)\n", worstPair.c_str(), 100 * worst, 100 * kMaxOverlap);
  return worst < kMaxOverlap ? 0 : 1;
}

}  // namespace
}  // namespace sk

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 5 && args[0] == "sheet")
    return sk::Sheet(args[1], std::max(1, std::atoi(args[2].c_str())), std::max(1, std::atoi(args[3].c_str())),
                     {args.begin() + 4, args.end()});
  if (args.size() >= 4 && args[0] == "silhouettes")
    return sk::Silhouettes(args[1], args[2], {args.begin() + 3, args.end()});
  std::fprintf(stderr,
               "usage: sk_gallery sheet OUT.png COLUMNS SHRINK IN.png...\n"
               "       sk_gallery silhouettes POSED.png EMPTY.png NAME...\n");
  return 2;
}
