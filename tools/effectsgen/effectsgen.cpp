// effectsgen: paints the 512 x 384 effect atlas the blood decals and shadows are cut from.
// White shapes in the alpha channel; the decals tint them. Cells of 128 (pixels from the
// top-left): blood pool 0..128 x 0..128, splash A 128..256 x 0..128, splash B 0..128 x 128..256,
// shadow a soft disc in 172..256 x 128..213; more shapes of each family beside and below them:
// splash A at (256, 0) and (384, 0), splash B at (256, 128) and (384, 128), pools at (0, 256) and
// (128, 256). Same output on every run.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;

struct Atlas {
  std::vector<float> alpha = std::vector<float>(kWidth * kHeight, 0.0f);
  void Max(int x, int y, float a) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    float& p = alpha[static_cast<size_t>(y * kWidth + x)];
    p = std::max(p, std::clamp(a, 0.0f, 1.0f));
  }
  // A disc with a soft rim `soft` pixels wide, clipped to the region [x0, x1) x [y0, y1).
  void Disc(float cx, float cy, float r, float soft, int x0, int y0, int x1, int y1, float strength = 1) {
    for (int y = std::max(y0, static_cast<int>(cy - r - soft)); y < std::min(y1, static_cast<int>(cy + r + soft) + 1); ++y)
      for (int x = std::max(x0, static_cast<int>(cx - r - soft)); x < std::min(x1, static_cast<int>(cx + r + soft) + 1); ++x) {
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        Max(x, y, strength * std::clamp((r + soft - d) / std::max(soft, 0.01f), 0.0f, 1.0f));
      }
  }
};

// A small deterministic generator, so the atlas never changes between builds.
struct Lcg {
  uint32_t s;
  float Next() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
};

// A splash's look: how big its core is, how many lobes and droplets it has, and how far the
// droplets are thrown to one side (0: all round; 1: a spray in one direction, the blow's).
struct SplashLook {
  float core = 26;
  int lobes = 9;
  int drops = 18;
  float throwAside = 0;
};

// A wobbly blob: a core with lobes around it, then droplets flung outwards.
void Splash(Atlas& a, int x0, int y0, uint32_t seed, SplashLook look = {}) {
  Lcg rng{seed};
  const float cx = x0 + 64.0f - look.throwAside * 16, cy = y0 + 64.0f;
  const int x1 = x0 + 128, y1 = y0 + 128;
  a.Disc(cx, cy, look.core, 4, x0, y0, x1, y1);
  for (int i = 0; i < look.lobes; ++i) {
    float ang = i * 6.2832f / static_cast<float>(look.lobes) + rng.Next() * 0.5f;
    float dist = look.core * 0.7f + rng.Next() * 14;
    a.Disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, look.core * 0.4f + rng.Next() * 8, 3, x0, y0, x1, y1);
  }
  for (int i = 0; i < look.drops; ++i) {
    // Thrown drops keep to a cone along +x and fly further, as streaks of smaller drops.
    float ang = (rng.Next() - 0.5f) * 6.2832f * (1 - 0.8f * look.throwAside);
    float dist = 40 + rng.Next() * (18 + 30 * look.throwAside);
    float r = 1.5f + rng.Next() * 4;
    float dx = std::cos(ang), dy = std::sin(ang);
    a.Disc(cx + dx * dist, cy + dy * dist, r, 1.5f, x0, y0, x1, y1);
    for (int k = 1; look.throwAside > 0 && k <= 3; ++k)
      a.Disc(cx + dx * (dist - 5.0f * k), cy + dy * (dist - 5.0f * k), r * (1 - 0.22f * k), 1.2f, x0, y0, x1, y1);
  }
}

// A pool: a big soft core with bulges, and a few drops beside it.
void Pool(Atlas& a, int x0, int y0, uint32_t seed, float core = 46, int bulges = 7, int drops = 0) {
  Lcg rng{seed};
  const float cx = x0 + 64.0f, cy = y0 + 64.0f;
  const int x1 = x0 + 128, y1 = y0 + 128;
  a.Disc(cx, cy, core, 6, x0, y0, x1, y1);
  for (int i = 0; i < bulges; ++i) {
    float ang = i * 6.2832f / static_cast<float>(bulges) + rng.Next();
    a.Disc(cx + std::cos(ang) * core * 0.74f, cy + std::sin(ang) * core * 0.74f, 14 + rng.Next() * 8, 5, x0, y0, x1, y1);
  }
  for (int i = 0; i < drops; ++i) {
    float ang = rng.Next() * 6.2832f;
    float dist = core + 8 + rng.Next() * 8;
    a.Disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, 2 + rng.Next() * 3, 1.5f, x0, y0, x1, y1);
  }
}

void Shadow(Atlas& a) {
  const float cx = 214.5f, cy = 170.5f;
  for (int y = 128; y < 213; ++y)
    for (int x = 172; x < 256; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / 42.0f;
      a.Max(x, y, 0.9f * std::clamp(1 - d * d, 0.0f, 1.0f));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sk_effectsgen OUTPUT_PNG\n");
    return 2;
  }
  Atlas a;
  Pool(a, 0, 0, 7);
  Splash(a, 128, 0, 11);
  Splash(a, 0, 128, 23);
  Shadow(a);
  Splash(a, 256, 0, 31, {20, 6, 26, 0.8f});
  Splash(a, 384, 0, 37, {30, 11, 12, 0});
  Splash(a, 256, 128, 41, {18, 5, 30, 0.4f});
  Splash(a, 384, 128, 43, {24, 8, 22, 1});
  Pool(a, 0, 256, 47, 38, 5, 6);
  Pool(a, 128, 256, 53, 42, 9, 3);
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4), 255);
  for (size_t i = 0; i < a.alpha.size(); ++i) rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(a.alpha[i] * 255));
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  if (!stbi_write_png(out.string().c_str(), kWidth, kHeight, 4, rgba.data(), kWidth * 4)) {
    std::fprintf(stderr, "sk_effectsgen: cannot write %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
