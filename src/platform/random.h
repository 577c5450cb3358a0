#pragma once
// The game's one random generator: seedable (a run repeats exactly under the same seed) and
// independent of the standard library's distributions, so draws match on every platform.
// Tests may inject draws: injected values are returned, in order, before the generator is used.
#include <cstdint>

namespace sk {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]

  // Queues values for the next draws: an int draw takes the next value as is (clamped into its
  // range), a float draw takes it as the fraction of its range.
  static void InjectInt(int value);
  static void InjectFloat(float fraction);
  static void ClearInjected();
  // The generator's position, for state hashes (two runs that drew alike have equal ones).
  static uint64_t StateWord();
};

}  // namespace sk
