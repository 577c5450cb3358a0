#include <algorithm>
#include <cmath>

#include "textures.h"

namespace texgen {
namespace {

constexpr int kSize = 512;

float Frac(float v) { return v - std::floor(v); }

}  // namespace

Canvas PaintFloorStone() {
  Canvas c(kSize, kSize);
  const int rows = 4, cols = 4;
  const float cell = static_cast<float>(kSize) / cols, rowH = static_cast<float>(kSize) / rows;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fy = static_cast<float>(y) / rowH;
      int row = static_cast<int>(fy);
      // Every other row shifted by half a stone.
      float fx = static_cast<float>(x) / cell + (row % 2 ? 0.5f : 0.0f);
      int col = static_cast<int>(std::floor(fx)) % cols;
      float u = Frac(fx), v = Frac(fy);
      float edge = std::min(std::min(u, 1 - u) * cell, std::min(v, 1 - v) * rowH);  // pixels to the joint
      uint32_t id = Hash(static_cast<uint32_t>(col), static_cast<uint32_t>(row), 7);
      float tone = 0.86f + 0.14f * static_cast<float>(id & 255u) / 255.0f;
      float n = TileFbm(static_cast<float>(x) / 32.0f, static_cast<float>(y) / 32.0f, kSize / 32, 4, 11);
      float speck = TileNoise(static_cast<float>(x) / 3.0f, static_cast<float>(y) / 3.0f, kSize / 3 + 1, 5);
      Rgb stone = Scale(Rgb{0.56f, 0.53f, 0.49f}, tone * (0.78f + 0.35f * n) * (0.94f + 0.08f * speck));
      // Worn, rounded edges darken into the mortar.
      float bevel = std::clamp((edge - 2.0f) / 6.0f, 0.0f, 1.0f);
      Rgb mortar{0.22f, 0.21f, 0.2f};
      Rgb col3 = Mix(mortar, stone, bevel);
      c.Set(x, y, col3);
    }
  return c;
}

Canvas PaintWallPlanks() {
  Canvas c(kSize, kSize);
  const int planks = 8;
  const float w = static_cast<float>(kSize) / planks;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fx = static_cast<float>(x) / w;
      int plank = static_cast<int>(fx);
      float u = Frac(fx);
      uint32_t id = Hash(static_cast<uint32_t>(plank), 3, 17);
      float tone = 0.8f + 0.2f * static_cast<float>(id & 255u) / 255.0f;
      // Grain: stretched noise along the plank, bent a little by low-frequency noise.
      float bend = TileFbm(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 64.0f, kSize / 64, 2, 23);
      float grain = TileFbm(static_cast<float>(x) / 4.0f + bend * 3, static_cast<float>(y) / 64.0f, kSize / 4, 3,
                            29 + static_cast<uint32_t>(plank));
      Rgb wood = Scale(Rgb{0.36f, 0.23f, 0.14f}, tone * (0.75f + 0.45f * grain));
      float gap = std::min(u, 1 - u) * w;
      float shade = std::clamp(gap / 3.0f, 0.0f, 1.0f);
      c.Set(x, y, Mix(Rgb{0.08f, 0.05f, 0.03f}, wood, shade));
    }
  return c;
}

Canvas PaintGroundDirt() {
  Canvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      float n = TileFbm(fx / 64.0f, fy / 64.0f, kSize / 64, 5, 41);
      float fine = TileNoise(fx / 2.0f, fy / 2.0f, kSize / 2, 43);
      Rgb dirt = Mix(Rgb{0.33f, 0.27f, 0.19f}, Rgb{0.47f, 0.40f, 0.29f}, n);
      c.Set(x, y, Scale(dirt, 0.9f + 0.15f * fine));
    }
  // Pebbles, placed by hash; drawn wrapped so the tile still repeats.
  for (uint32_t i = 0; i < 140; ++i) {
    float px = static_cast<float>(Hash(i, 1, 47) % kSize), py = static_cast<float>(Hash(i, 2, 47) % kSize);
    float r = 1.5f + static_cast<float>(Hash(i, 3, 47) % 40) / 10.0f;
    float tone = 0.45f + static_cast<float>(Hash(i, 4, 47) % 30) / 100.0f;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        float cx = px + static_cast<float>(dx * kSize), cy = py + static_cast<float>(dy * kSize);
        c.FillCircle(cx + 0.8f, cy + 0.8f, r, Rgb{0.18f, 0.15f, 0.11f}, 0.6f);
        c.FillCircle(cx, cy, r, Rgb{tone, tone * 0.95f, tone * 0.88f});
      }
  }
  return c;
}

}  // namespace texgen
