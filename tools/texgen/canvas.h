#pragma once
// A small RGBA float canvas with tiling noise, for painting textures that repeat seamlessly.
#include <cstdint>
#include <string>
#include <vector>

namespace texgen {

struct Rgb {
  float r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb a, float s);

class Canvas {
 public:
  Canvas(int width, int height);
  int Width() const { return w_; }
  int Height() const { return h_; }
  void Set(int x, int y, Rgb c, float a = 1);
  Rgb Get(int x, int y) const;
  // Blends a filled rectangle / circle / ring with alpha `a`.
  void FillRect(int x0, int y0, int x1, int y1, Rgb c, float a = 1);
  void FillCircle(float cx, float cy, float radius, Rgb c, float a = 1);
  void Ring(float cx, float cy, float radius, float width, Rgb c, float a = 1);
  bool SavePng(const std::string& path) const;

 private:
  void Blend(int x, int y, Rgb c, float a);
  int w_, h_;
  std::vector<float> px_;  // rgba
};

// Value noise that wraps every `period` lattice cells, so textures tile. 0..1.
float TileNoise(float x, float y, int period, uint32_t seed);
// Sum of octaves of TileNoise, each doubling the period.
float TileFbm(float x, float y, int period, int octaves, uint32_t seed);
uint32_t Hash(uint32_t a, uint32_t b, uint32_t seed);

}  // namespace texgen
