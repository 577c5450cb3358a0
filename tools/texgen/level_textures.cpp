/*
 * Paints the tiling level surfaces pixel by pixel, with no input other than the constants written
 * here. The painters share only the canvas size and a fraction helper, so they can run in any
 * order. Most of them split a pixel's position into a piece number and a place inside that piece.
 * The piece number is hashed into a steady tone, and the place gives the distance to the nearest
 * joint, which blends the joint colour into the surface. Noise sampled at the pixel's position
 * adds the grain, and the finished canvas is returned by value.
 */
#include <algorithm>
#include <cmath>

#include "textures.h"

namespace texgen {
namespace {

constexpr int kSize = 512;

// Uses floor and not a cast to int, so negative input wraps upward: -0.25 gives 0.75.
// PaintFloorBoards relies on this for pixels left of a joint.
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
      // The shift pushes fx past the last column in odd rows, and the modulo brings it back to 0.
      // At x = 500 in row 1, fx is about 4.41 and col is 0, the same stone that starts at x = 0,
      // so both halves get one tone across the tile's edge.
      int col = static_cast<int>(std::floor(fx)) % cols;
      float u = Frac(fx), v = Frac(fy);
      float edge = std::min(std::min(u, 1 - u) * cell, std::min(v, 1 - v) * rowH);  // pixels to the joint
      uint32_t id = Hash(static_cast<uint32_t>(col), static_cast<uint32_t>(row), 7);
      // The low eight bits of the hash give a tone from 0.86 to 1.0, constant over the whole
      // stone.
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
      // Hashed from the plank number alone, so the tone holds over the plank's full height.
      uint32_t id = Hash(static_cast<uint32_t>(plank), 3, 17);
      float tone = 0.8f + 0.2f * static_cast<float>(id & 255u) / 255.0f;
      // Grain: stretched noise along the plank, bent a little by low-frequency noise.
      float bend = TileFbm(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 64.0f, kSize / 64, 2, 23);
      float grain = TileFbm(static_cast<float>(x) / 4.0f + bend * 3, static_cast<float>(y) / 64.0f, kSize / 4, 3,
                            29 + static_cast<uint32_t>(plank));
      Rgb wood = Scale(Rgb{0.36f, 0.23f, 0.14f}, tone * (0.75f + 0.45f * grain));
      // Distance in pixels to the nearer side of the plank; the dark gap fades out over 3 pixels
      // on either side.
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
    // The third hash argument stays the same and the second picks the property: 1 and 2 for
    // position, 3 for radius (1.5 to 5.4), 4 for tone (0.45 to 0.74).
    float px = static_cast<float>(Hash(i, 1, 47) % kSize), py = static_cast<float>(Hash(i, 2, 47) % kSize);
    float r = 1.5f + static_cast<float>(Hash(i, 3, 47) % 40) / 10.0f;
    float tone = 0.45f + static_cast<float>(Hash(i, 4, 47) % 30) / 100.0f;
    // Nine copies one tile apart: a pebble at px = 510 also lands at -2, which paints the part
    // that sticks out over the right edge back in on the left.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        float cx = px + static_cast<float>(dx * kSize), cy = py + static_cast<float>(dy * kSize);
        // The shadow goes down first, offset by 0.8 pixels, so the pebble then covers all but a
        // thin rim at its lower right.
        c.FillCircle(cx + 0.8f, cy + 0.8f, r, Rgb{0.18f, 0.15f, 0.11f}, 0.6f);
        c.FillCircle(cx, cy, r, Rgb{tone, tone * 0.95f, tone * 0.88f});
      }
  }
  return c;
}

Canvas PaintWallStone() {
  Canvas c(kSize, kSize);
  // Big dressed blocks in courses of two heights, so a castle wall does not read as floor tiles.
  const float course[] = {0.0f, 0.3f, 0.5f, 0.8f, 1.0f};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fy = static_cast<float>(y) / kSize;
      // Finds the course holding this pixel; the row < 3 limit keeps course[row + 1] inside the
      // table. At y = 200, fy is about 0.39, so row is 1, rowH is 102.4 and v is about 0.45.
      int row = 0;
      while (row < 3 && fy >= course[row + 1]) ++row;
      float rowH = (course[row + 1] - course[row]) * kSize;
      float v = (fy - course[row]) * kSize / rowH;
      const float cell = kSize / 3.0f;
      // Each course slides 0.37 of a block further than the one above, so the upright joints don't
      // line up. The modulo below joins the block cut by the right edge to its other part on the
      // left.
      float fx = static_cast<float>(x) / cell + 0.37f * static_cast<float>(row);
      int col = static_cast<int>(std::floor(fx)) % 3;
      float u = Frac(fx);
      float edge = std::min(std::min(u, 1 - u) * cell, std::min(v, 1 - v) * rowH);
      uint32_t id = Hash(static_cast<uint32_t>(col), static_cast<uint32_t>(row), 61);
      float tone = 0.8f + 0.2f * static_cast<float>(id & 255u) / 255.0f;
      float n = TileFbm(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, kSize / 16, 4, 67);
      float pit = TileNoise(static_cast<float>(x) / 2.0f, static_cast<float>(y) / 2.0f, kSize / 2, 71);
      Rgb stone = Scale(Rgb{0.6f, 0.59f, 0.56f}, tone * (0.7f + 0.45f * n) * (0.9f + 0.12f * pit));
      float bevel = std::clamp((edge - 1.5f) / 5.0f, 0.0f, 1.0f);
      c.Set(x, y, Mix(Rgb{0.16f, 0.15f, 0.14f}, stone, bevel));
    }
  return c;
}

Canvas PaintFloorBoards() {
  Canvas c(kSize, kSize);
  // Long boards across the texture, butt joints staggered per board: decks and hall floors.
  const int boards = 6;
  const float h = static_cast<float>(kSize) / boards;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int board = static_cast<int>(static_cast<float>(y) / h);
      float v = Frac(static_cast<float>(y) / h);
      uint32_t id = Hash(static_cast<uint32_t>(board), 5, 83);
      float joint = static_cast<float>(id % kSize);
      // Distance to the right of the board's single joint, wrapped round the tile. With the joint
      // at 100 and x = 10, ux is 422, and kSize - ux gives the true gap of 90 pixels.
      float ux = Frac((static_cast<float>(x) - joint) / kSize) * kSize;
      // Shifted by eight because the joint position already uses the low bits of the same hash.
      float tone = 0.82f + 0.18f * static_cast<float>((id >> 8) & 255u) / 255.0f;
      float grain = TileFbm(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 3.0f, kSize / 64, 3,
                            89 + static_cast<uint32_t>(board));
      Rgb wood = Scale(Rgb{0.62f, 0.46f, 0.3f}, tone * (0.78f + 0.34f * grain));
      float gap = std::min(std::min(v, 1 - v) * h, std::min(ux, kSize - ux));
      c.Set(x, y, Mix(Rgb{0.12f, 0.08f, 0.05f}, wood, std::clamp(gap / 2.5f, 0.0f, 1.0f)));
    }
  return c;
}

Canvas PaintGroundGrass() {
  Canvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      float patch = TileFbm(fx / 64.0f, fy / 64.0f, kSize / 64, 4, 97);
      float blades = TileNoise(fx / 1.5f, fy / 4.0f, static_cast<int>(kSize / 1.5f), 101);
      Rgb grass = Mix(Rgb{0.36f, 0.42f, 0.22f}, Rgb{0.52f, 0.58f, 0.3f}, blades);
      // Bare earth shows through in the low patches.
      Rgb earth{0.42f, 0.36f, 0.26f};
      // Patch values up to 0.3 are bare earth and those above about 0.63 are full grass; 0.45
      // gives a 45 percent blend.
      c.Set(x, y, Mix(earth, grass, std::clamp((patch - 0.3f) * 3.0f, 0.0f, 1.0f)));
    }
  return c;
}

Canvas PaintWallPlaster() {
  Canvas c(kSize, kSize);
  // Lime plaster between dark timber posts and a rail: village walls and huts.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      float n = TileFbm(fx / 32.0f, fy / 32.0f, kSize / 32, 4, 107);
      Rgb plaster = Scale(Rgb{0.86f, 0.82f, 0.74f}, 0.86f + 0.16f * n);
      // Posts cover x from 0 to 27 and again from 256 to 283; 256 divides the tile width, so their
      // spacing carries on across the seam.
      bool post = x % 256 < 28;
      bool rail = y > 300 && y < 324;
      // Timber replaces the plaster colour outright, and posts and rail share one branch, so no
      // joint shows where they cross.
      if (post || rail) {
        float g = TileFbm(fx / 4.0f, fy / 48.0f, kSize / 4, 2, 109);
        plaster = Scale(Rgb{0.3f, 0.2f, 0.13f}, 0.8f + 0.3f * g);
      }
      c.Set(x, y, plaster);
    }
  return c;
}

}  // namespace texgen
