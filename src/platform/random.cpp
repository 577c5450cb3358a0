/*
 * Serves gameplay draws from one 64-bit state shared by the whole program. Int and float draws
 * first empty their own queue of injected values, which leaves the state unmoved.
 */
#include "platform/random.h"

#include <deque>

namespace sk {
namespace {
struct State {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  std::deque<int> ints;
  std::deque<float> floats;
};
State& S() {
  static State state;
  return state;
}
// splitmix64: small, fast and good enough for gameplay.
uint64_t Next() {
  uint64_t z = (S().s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

// Injected values survive a new seed and still come out first.
void Random::Seed(uint64_t seed) { S().s = seed; }
uint64_t Random::StateWord() { return S().s; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns before queue or generator is touched, so it uses up no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  if (!S().ints.empty()) {
    int v = S().ints.front();
    S().ints.pop_front();
    return v < minInclusive ? minInclusive : (v >= maxExclusive ? maxExclusive - 1 : v);
  }
  // Widened before subtracting, as INT_MIN to INT_MAX would overflow an int; the span is then
  // 4294967295.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  if (!S().floats.empty()) {
    float v = S().floats.front();
    S().floats.pop_front();
    return v < 0 ? 0 : (v > 1 ? 1 : v);
  }
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  // An injected 0.25 over [2, 6] gives 2 + 4 * 0.25 = 3.
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::InjectInt(int value) { S().ints.push_back(value); }
void Random::InjectFloat(float fraction) { S().floats.push_back(fraction); }
void Random::ClearInjected() {
  S().ints.clear();
  S().floats.clear();
}

}  // namespace sk
