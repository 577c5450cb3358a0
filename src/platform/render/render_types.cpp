/*
 * Grows and transforms axis-aligned boxes and reads colours from data files. An empty box is
 * neutral: the first point replaces it, merging it changes nothing and transforming it returns it
 * as it is.
 */
#include "platform/render/render_types.h"

#include <algorithm>
#include <cmath>

namespace sk {

void Bounds::Encapsulate(Vec3 p) {
  if (IsEmpty()) {
    center = p;
    extents = {};
    return;
  }
  Vec3 lo = Min(), hi = Max();
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  *this = FromMinMax(lo, hi);
}

void Bounds::Encapsulate(const Bounds& b) {
  if (b.IsEmpty()) return;
  // Two opposite corners are enough, since the box is aligned with the axes.
  Encapsulate(b.Min());
  Encapsulate(b.Max());
}

Bounds Bounds::Transformed(const Transform& t) const {
  if (IsEmpty()) return *this;
  // Half extents of a rotated box: the absolute rotation matrix applied to the scaled extents.
  Vec3 e = Scale(extents, {std::fabs(t.scale.x), std::fabs(t.scale.y), std::fabs(t.scale.z)});
  // A quarter turn about z swaps the first two extents: (2, 1, 1) becomes (1, 2, 1).
  Vec3 ax = t.rotation * Vec3{1, 0, 0}, ay = t.rotation * Vec3{0, 1, 0}, az = t.rotation * Vec3{0, 0, 1};
  Vec3 out{std::fabs(ax.x) * e.x + std::fabs(ay.x) * e.y + std::fabs(az.x) * e.z,
           std::fabs(ax.y) * e.x + std::fabs(ay.y) * e.y + std::fabs(az.y) * e.z,
           std::fabs(ax.z) * e.x + std::fabs(ay.z) * e.y + std::fabs(az.z) * e.z};
  return {t.TransformPoint(center), out};
}

bool FieldCodec<Color>::Read(const DataValue& v, Color& o, ReadContext& c) {
  if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return c.FailValue("a colour [r, g, b] or [r, g, b, a]", v);
  // With three channels alpha stays 1. The output is assigned only after every channel has been
  // read, so a failure leaves it untouched.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.Size(); ++i) {
    ReadContext::Scope s(c, i);
    if (!ReadFloat(v.Items()[i], ch[i], c)) return false;
  }
  o = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

}  // namespace sk
