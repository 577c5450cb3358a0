#pragma once
// Small value types shared by the render state and the hosts that draw it: colours, boxes,
// viewport rectangles, blend modes. Plain data, no GPU types.
#include <cmath>
#include <cstdint>

#include "platform/component_registry.h"
#include "platform/math3d.h"

namespace sk {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Axis-aligned box by centre and half extents. An empty box has negative extents.
struct Bounds {
  Vec3 center;
  Vec3 extents{-1, -1, -1};
  bool IsEmpty() const { return extents.x < 0; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // Whether the two boxes share a point (touching counts).
  bool Overlaps(const Bounds& o) const {
    Vec3 d = center - o.center, r = extents + o.extents;
    return std::fabs(d.x) <= r.x && std::fabs(d.y) <= r.y && std::fabs(d.z) <= r.z;
  }
  void Encapsulate(Vec3 p);
  void Encapsulate(const Bounds& b);
  // The box around this box moved by `t` (rotation and scale included).
  Bounds Transformed(const Transform& t) const;
};

// A viewport rectangle in fractions of the render target (0..1, origin lower-left).
struct ViewRect {
  float x = 0, y = 0, width = 1, height = 1;
};

enum class E_BlendMode : uint8_t { Opaque, Alpha, Additive };

template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a], each 0..1.
  static bool Read(const DataValue& v, Color& o, ReadContext& c);
};

}  // namespace sk
