// icongen: paints the game's desktop icon (a blade across an ember ring on a dark disc) at the
// usual theme sizes into <out>/hicolor/<N>x<N>/apps/steel-karma.png. Each size is painted on its
// own rather than scaled, so the small ones keep a readable blade. Deterministic.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"

namespace {
using texgen::Canvas;
using texgen::Rgb;

const Rgb kInk{0.06f, 0.05f, 0.06f}, kEmber{0.95f, 0.45f, 0.12f}, kSteel{0.86f, 0.88f, 0.92f};
const Rgb kGold{1.0f, 0.82f, 0.35f}, kShade{0.45f, 0.48f, 0.55f};

// Distance from (x, y) to the segment a-b, and where along it (0..1).
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by, float& along) {
  float dx = bx - ax, dy = by - ay;
  float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
  along = t < 0 ? 0 : (t > 1 ? 1 : t);
  float px = ax + along * dx - x, py = ay + along * dy - y;
  return std::sqrt(px * px + py * py);
}

void Paint(Canvas& c) {
  float n = static_cast<float>(c.Width()), mid = n / 2;
  c.FillCircle(mid, mid, n * 0.48f, kInk);
  c.Ring(mid, mid, n * 0.40f, std::fmax(1.0f, n * 0.06f), kEmber);
  // The blade from the lower left to the upper right, thinning to its point; a guard across it.
  float ax = n * 0.22f, ay = n * 0.78f, bx = n * 0.80f, by = n * 0.20f;
  float half = std::fmax(0.8f, n * 0.05f);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f, along = 0;
      float d = SegmentDistance(px, py, ax, ay, bx, by, along);
      float width = along < 0.25f ? half * 0.8f : half * (1.0f - 0.7f * (along - 0.25f) / 0.75f);
      float cover = std::fmin(1.0f, std::fmax(0.0f, width - d + 0.5f));
      if (cover <= 0) continue;
      Rgb col = along < 0.25f ? kShade : texgen::Mix(kSteel, kShade, (px - py) > 0 ? 0.0f : 0.35f);
      c.Set(x, y, texgen::Mix(c.Get(x, y), col, cover));
    }
  float gx = ax + (bx - ax) * 0.25f, gy = ay + (by - ay) * 0.25f, g = n * 0.12f;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float along = 0;
      float d = SegmentDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, gx - g, gy - g, gx + g,
                                gy + g, along);
      float cover = std::fmin(1.0f, std::fmax(0.0f, half * 0.9f - d + 0.5f));
      if (cover > 0) c.Set(x, y, texgen::Mix(c.Get(x, y), kGold, cover));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sk_icongen OUT_DIR\n");
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    Canvas c(size, size);
    Paint(c);
    std::string dir = std::string(argv[1]) + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(dir);
    if (!c.SavePng(dir + "/steel-karma.png")) {
      std::fprintf(stderr, "sk_icongen: cannot write %s/steel-karma.png\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
