/*
 * Keeps control points in a fixed array and blends neighbours to sample the curve.
 */
#include "platform/tween/bezier_path.h"

namespace sk {

bool BezierPath::Add(Vec3 p) {
  if (count >= kMaxPoints) return false;
  points[count++] = p;
  return true;
}

Vec3 BezierPath::Evaluate(float t) const {
  t = Clamp01(t);
  Vec3 work[kMaxPoints + 1];
  work[0] = start;
  for (int i = 0; i < count; ++i) work[i + 1] = points[i];
  // Ascending i reads work[i + 1] before overwriting it.
  for (int n = count; n > 0; --n)
    for (int i = 0; i < n; ++i) work[i] = Lerp(work[i], work[i + 1], t);
  return work[0];
}

}  // namespace sk
