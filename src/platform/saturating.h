#pragma once
// Integer sums that stop at the ends of the range instead of wrapping (lifetime totals, coins and
// counters that are read back from saved data and may already sit near the limit).
#include <climits>
#include <cmath>

namespace sk {

inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT_MAX : INT_MIN;
}

// A count from outside (an advert network's reward) as an int: NaN is 0, the rest is clamped.
inline int ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace sk
