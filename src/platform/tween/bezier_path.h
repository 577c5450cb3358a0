#pragma once
// A Bezier curve through a short control polygon: the start point, then up to kMaxPoints points,
// the last of which is where the curve ends. One point gives a straight line, two a quadratic
// curve, three a cubic one. Evaluated by repeated linear blends (de Casteljau) on the stack, so
// sampling allocates nothing.
#include "platform/math3d.h"

namespace sk {

struct BezierPath {
  static constexpr int kMaxPoints = 8;
  Vec3 start;
  Vec3 points[kMaxPoints];
  int count = 0;

  // Appends a point; false (unchanged) when the path is full.
  bool Add(Vec3 p);
  Vec3 End() const { return count > 0 ? points[count - 1] : start; }
  // The point at t in [0, 1] (clamped).
  Vec3 Evaluate(float t) const;
};

}  // namespace sk
