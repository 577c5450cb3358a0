/*
 * Paints into a float RGBA buffer with straight alpha (colour not multiplied by alpha), row by row
 * from the top left. Filled shapes compute a coverage per pixel and pass it to Blend, which clips,
 * so shapes may hang over the edges; SavePng turns the result into 8-bit values. The noise
 * functions are separate from the canvas: Hash gives lattice values, TileNoise interpolates them
 * and TileFbm stacks octaves.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stb_image_write.h>

namespace texgen {

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width * height) * 4, 0.0f) {}

// Overwrites colour and alpha outright, where the shape methods blend over what is there. Points
// outside the canvas are ignored.
void Canvas::Set(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = &px_[static_cast<size_t>(y * w_ + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = a;
}

Rgb Canvas::Get(int x, int y) const {
  // Wraps instead of clipping, so neighbours can be read across a seam. The second modulo is for
  // negatives: with width 8, x = -1 gives -1, then 7.
  x = ((x % w_) + w_) % w_;
  y = ((y % h_) + h_) % h_;
  const float* p = &px_[static_cast<size_t>(y * w_ + x) * 4];
  return {p[0], p[1], p[2]};
}

void Canvas::Blend(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
  float* p = &px_[static_cast<size_t>(y * w_ + x) * 4];
  // Source-over for straight alpha: each colour is weighted by its alpha, then divided by the
  // combined alpha. Painting at 0.5 over a pixel of alpha 0.5 gives 0.75, of which the new colour
  // makes up two thirds.
  float outA = a + p[3] * (1 - a);
  if (outA <= 0) return;
  p[0] = (c.r * a + p[0] * p[3] * (1 - a)) / outA;
  p[1] = (c.g * a + p[1] * p[3] * (1 - a)) / outA;
  p[2] = (c.b * a + p[2] * p[3] * (1 - a)) / outA;
  p[3] = outA;
}

// x1 and y1 are exclusive, so (x, y, x + 1, y + 1) blends a single pixel.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb c, float a) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Blend(x, y, c, a);
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgb c, float a) {
  for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
      float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      // Distance is taken from the pixel's centre, and the edge fades over one pixel: with radius
      // 10, full cover at 9.5, half at 10, none at 10.5.
      Blend(x, y, c, a * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
    }
}

void Canvas::Ring(float cx, float cy, float radius, float width, Rgb c, float a) {
  for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
      float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      // radius is the outer edge and the band grows inwards: radius 10 with width 4 covers 6 to
      // 10.
      float cover = std::clamp(width * 0.5f - std::fabs(d - (radius - width * 0.5f)) + 0.5f, 0.0f, 1.0f);
      Blend(x, y, c, a * cover);
    }
}

bool Canvas::SavePng(const std::string& path) const {
  std::vector<unsigned char> out(px_.size());
  for (size_t i = 0; i < px_.size(); ++i)
    out[i] = static_cast<unsigned char>(std::lround(std::clamp(px_[i], 0.0f, 1.0f) * 255.0f));
  return stbi_write_png(path.c_str(), w_, h_, 4, out.data(), w_ * 4) != 0;
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t seed) {
  uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

float TileNoise(float x, float y, int period, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // Smoothstep flattens the slope at lattice points, which hides creases between cells.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto v = [&](int cx, int cy) {
    // Corners wrap, so the cell after the last reads column 0 again and opposite edges match.
    cx = ((cx % period) + period) % period;
    cy = ((cy % period) + period) % period;
    return static_cast<float>(Hash(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy), seed) & 0xFFFFu) / 65535.0f;
  };
  float a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
  float b = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

float TileFbm(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * TileNoise(x, y, period, seed + static_cast<uint32_t>(o) * 101u);
    norm += amp;
    // The period doubles along with the coordinates, so finer octaves still repeat over the same
    // distance: x from 0 to 4 with period 4 becomes 0 to 8 with period 8.
    x *= 2, y *= 2, period *= 2, amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace texgen
