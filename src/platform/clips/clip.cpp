/*
 * Turns a time into a rotation or position by finding the keys around it, easing the fraction
 * between them and blending their values. Both samplers share one segment search, so they treat
 * track ends, empty tracks and equal times alike. The name functions turn wrap modes into text and
 * back, and text into eases.
 */
#include "platform/clips/clip.h"

#include <algorithm>

namespace sk {

float ApplyEase(E_KeyEase ease, float t) {
  switch (ease) {
    case E_KeyEase::Linear: return t;
    case E_KeyEase::Smooth: return t * t * (3.0f - 2.0f * t);
    case E_KeyEase::In: return t * t;                        // accelerates into the key
    case E_KeyEase::Out: return 1.0f - (1.0f - t) * (1.0f - t);  // decelerates into the key
    case E_KeyEase::Step: return t < 1.0f ? 0.0f : 1.0f;
  }
  return t;
}

namespace {
// Index of the first key later than `time`; keys are sorted (the loader refuses others).
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float time) {
  return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                              [](float t, const Key& k) { return t < k.time; }) -
                             keys.begin());
}

// Picks the keys a and b around the time and the eased fraction between them; outside the keys a
// equals b and that key's value holds. With linear keys at 0, 1 and 2, time 1.5 gives a = 1, b =
// 2, t = 0.5, while time 2 gives a = b = 2.
template <class Key>
bool Segment(const std::vector<Key>& keys, float time, size_t& a, size_t& b, float& t) {
  if (keys.empty()) return false;
  // Two keys at one time make a jump: the search passes both, so sampling at exactly that time
  // yields the later one.
  size_t hi = UpperKey(keys, time);
  if (hi == 0) {
    a = b = 0;
    t = 0;
  } else if (hi == keys.size()) {
    a = b = keys.size() - 1;
    t = 0;
  } else {
    a = hi - 1;
    b = hi;
    float span = keys[b].time - keys[a].time;
    // The ease is the arriving key's, so a Step on b holds a's value until b's time is reached.
    t = span > 0 ? ApplyEase(keys[b].ease, (time - keys[a].time) / span) : 1.0f;
  }
  return true;
}
}  // namespace

bool SampleRotation(const std::vector<RotationKey>& keys, float time, Quat& out) {
  size_t a, b;
  float t;
  if (!Segment(keys, time, a, b, t)) return false;
  out = a == b ? keys[a].value : Nlerp(keys[a].value, keys[b].value, t);
  return true;
}

bool SamplePosition(const std::vector<PositionKey>& keys, float time, Vec3& out) {
  size_t a, b;
  float t;
  if (!Segment(keys, time, a, b, t)) return false;
  out = a == b ? keys[a].value : Lerp(keys[a].value, keys[b].value, t);
  return true;
}

const char* WrapModeName(E_WrapMode mode) {
  switch (mode) {
    case E_WrapMode::Default: return "default";
    case E_WrapMode::Once: return "once";
    case E_WrapMode::Loop: return "loop";
    case E_WrapMode::PingPong: return "pingPong";
    case E_WrapMode::ClampForever: return "clampForever";
  }
  return "default";
}

bool ParseWrapMode(const std::string& name, E_WrapMode& out) {
  static const E_WrapMode kModes[] = {E_WrapMode::Default, E_WrapMode::Once, E_WrapMode::Loop, E_WrapMode::PingPong,
                                      E_WrapMode::ClampForever};
  // Comparing through WrapModeName keeps the spellings in one place; an unknown name leaves `out`
  // untouched.
  for (E_WrapMode m : kModes)
    if (name == WrapModeName(m)) {
      out = m;
      return true;
    }
  return false;
}

bool ParseKeyEase(const std::string& name, E_KeyEase& out) {
  static const std::pair<const char*, E_KeyEase> kEases[] = {
      {"linear", E_KeyEase::Linear}, {"smooth", E_KeyEase::Smooth}, {"in", E_KeyEase::In},
      {"out", E_KeyEase::Out},       {"step", E_KeyEase::Step}};
  for (const auto& [n, e] : kEases)
    if (name == n) {
      out = e;
      return true;
    }
  return false;
}

}  // namespace sk
