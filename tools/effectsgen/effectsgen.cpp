// effectsgen: paints the 256 x 256 effect atlas the blood decals and shadows are cut from.
// White shapes in the alpha channel; the decals tint them. Regions (pixels from the top-left):
// blood pool 0..128 x 0..128, splash A 128..256 x 0..128, splash B 0..128 x 128..256, shadow a
// soft disc in 172..256 x 128..213. Same output on every run.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int kSize = 256;

struct Atlas {
  std::vector<float> alpha = std::vector<float>(kSize * kSize, 0.0f);
  void Max(int x, int y, float a) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    float& p = alpha[static_cast<size_t>(y * kSize + x)];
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

// A wobbly blob: a core with lobes around it, then droplets flung outwards.
void Splash(Atlas& a, int x0, int y0, uint32_t seed) {
  Lcg rng{seed};
  const float cx = x0 + 64.0f, cy = y0 + 64.0f;
  a.Disc(cx, cy, 26, 4, x0, y0, x0 + 128, y0 + 128);
  for (int i = 0; i < 9; ++i) {
    float ang = i * 0.698f + rng.Next() * 0.5f;
    float dist = 18 + rng.Next() * 14;
    a.Disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, 10 + rng.Next() * 8, 3, x0, y0, x0 + 128, y0 + 128);
  }
  for (int i = 0; i < 18; ++i) {
    float ang = rng.Next() * 6.2832f;
    float dist = 40 + rng.Next() * 18;
    a.Disc(cx + std::cos(ang) * dist, cy + std::sin(ang) * dist, 1.5f + rng.Next() * 4, 1.5f, x0, y0, x0 + 128, y0 + 128);
  }
}

void Pool(Atlas& a) {
  Lcg rng{7};
  a.Disc(64, 64, 46, 6, 0, 0, 128, 128);
  for (int i = 0; i < 7; ++i) {
    float ang = i * 0.9f + rng.Next();
    a.Disc(64 + std::cos(ang) * 34, 64 + std::sin(ang) * 34, 14 + rng.Next() * 8, 5, 0, 0, 128, 128);
  }
}

void Shadow(Atlas& a) {
  const float cx = 214.5f, cy = 170.5f;
  for (int y = 128; y < 213; ++y)
    for (int x = 172; x < kSize; ++x) {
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
  Pool(a);
  Splash(a, 128, 0, 11);
  Splash(a, 0, 128, 23);
  Shadow(a);
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize * 4), 255);
  for (size_t i = 0; i < a.alpha.size(); ++i) rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(a.alpha[i] * 255));
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  if (!stbi_write_png(out.string().c_str(), kSize, kSize, 4, rgba.data(), kSize * 4)) {
    std::fprintf(stderr, "sk_effectsgen: cannot write %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
