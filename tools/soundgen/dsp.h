#pragma once
// The synthesiser's building blocks: a seeded noise source, oscillators, filters, envelopes and
// a mono/stereo buffer to mix into. Everything is deterministic: the same recipe and seed give
// the same samples on every build.
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr float kTau = 6.28318530718f;

inline int Frames(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return static_cast<uint32_t>(s_ >> 16);
  }
  float Uniform() { return (Next() & 0xFFFFFF) / 16777216.0f; }          // 0..1
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }                     // -1..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

 private:
  uint64_t s_;
};

// Biquad filter (RBJ cookbook forms); the coefficients can be changed every sample for sweeps.
class Biquad {
 public:
  enum class E_Type { LowPass, HighPass, BandPass, Peak };
  void Set(E_Type type, float hz, float q, float gainDb = 0) {
    hz = std::fmin(std::fmax(hz, 10.0f), kRate * 0.45f);
    float w = kTau * hz / kRate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
    float b0, b1, b2, a0, a1, a2;
    switch (type) {
      case E_Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = b0; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      case E_Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = b0; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      case E_Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; a0 = 1 + alpha; a1 = -2 * c; a2 = 1 - alpha; break;
      default: {
        float A = std::pow(10.0f, gainDb / 40);
        b0 = 1 + alpha * A; b1 = -2 * c; b2 = 1 - alpha * A; a0 = 1 + alpha / A; a1 = -2 * c; a2 = 1 - alpha / A;
      }
    }
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
  }
  float Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return y;
  }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePole {
 public:
  void SetLowPass(float hz) { a_ = 1 - std::exp(-kTau * hz / kRate); }
  float LowPass(float x) { return y_ += a_ * (x - y_); }
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float a_ = 1, y_ = 0;
};

// Band-limited-enough oscillators (polyBLEP saw and square) with a running phase.
class Osc {
 public:
  float Sine(float hz) { float v = std::sin(kTau * phase_); Advance(hz); return v; }
  float Saw(float hz) {
    float dt = hz / kRate, v = 2 * phase_ - 1 - Blep(phase_, dt);
    Advance(hz);
    return v;
  }
  float Square(float hz, float width = 0.5f) {
    float dt = hz / kRate;
    float v = (phase_ < width ? 1.0f : -1.0f) + Blep(phase_, dt) - Blep(std::fmod(phase_ + 1 - width, 1.0f), dt);
    Advance(hz);
    return v;
  }
  float Triangle(float hz) { float v = 4 * std::fabs(phase_ - 0.5f) - 1; Advance(hz); return v; }
  void Reset(float phase = 0) { phase_ = phase; }

 private:
  static float Blep(float t, float dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1; }
    if (t > 1 - dt) { t = (t - 1) / dt; return t * t + t + t + 1; }
    return 0;
  }
  void Advance(float hz) { phase_ += hz / kRate; phase_ -= std::floor(phase_); }
  float phase_ = 0;
};

// Attack then exponential decay to silence; `t` in seconds.
inline float Perc(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Attack, hold at 1, release linearly; zero outside [0, attack + hold + release].
inline float Ahr(float t, float attack, float hold, float release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  float r = 1 - (t - attack - hold) / release;
  return r > 0 ? r : 0;
}
// A smooth bump from 0 through 1 at `peak` (0..1 of the length) back to 0.
inline float Bump(float x, float peak) {
  if (x <= 0 || x >= 1) return 0;
  float u = x < peak ? x / peak : (1 - x) / (1 - peak);
  return u * u * (3 - 2 * u);
}

inline float SoftSat(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

// Stereo buffer; mono sounds use only `left`.
struct Buffer {
  std::vector<float> left, right;
  bool stereo = false;
  Buffer() = default;
  Buffer(int frames, bool isStereo) : left(frames, 0.0f), right(isStereo ? frames : 0, 0.0f), stereo(isStereo) {}
  int Size() const { return static_cast<int>(left.size()); }
  // Adds a mono signal at `at` with a pan in -1..1; wraps past the end when `wrap` (loops).
  void Add(int at, float v, float pan = 0, bool wrap = false) {
    int n = Size();
    if (wrap) at = ((at % n) + n) % n;
    if (at < 0 || at >= n) return;
    if (!stereo) { left[at] += v; return; }
    left[at] += v * std::fmin(1.0f, 1 - pan);
    right[at] += v * std::fmin(1.0f, 1 + pan);
  }
};

void Normalize(Buffer& b, float peak);
// Last touches of every sound: DC removed (loop-aware) and, for one-shots, a short fade at the end
// so a cut tail never clicks.
void Finish(Buffer& b, bool loop);
void FadeEdges(Buffer& b, float inSeconds, float outSeconds);
// A look-ahead peak limiter: the gain dips smoothly just before any sample above `ceiling` and
// recovers over `releaseSeconds`, so a sharp transient is held without clipping or distortion.
void Limit(Buffer& b, float ceiling, float releaseSeconds);
// A small room (parallel combs into allpasses). For loops the tail wraps around to the start.
void Reverb(Buffer& b, float mix, float size, bool wrap);

}  // namespace soundgen
