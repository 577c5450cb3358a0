// Shouts, grunts and cries: a glottal pulse through three vowel formants, with breath.
#include "sounds.h"

namespace soundgen {

namespace {

struct Formants {
  float f[3];
};

Formants VowelFormants(E_Vowel v) {
  switch (v) {
    case E_Vowel::A: return {{780, 1180, 2800}};
    case E_Vowel::O: return {{480, 820, 2750}};
    case E_Vowel::U: return {{340, 720, 2500}};
    case E_Vowel::E: return {{420, 1900, 2650}};
    default: return {{620, 1200, 2400}};
  }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Pitch contour: start, up to the peak at 30% of the length, then smoothly to the end.
float Contour(const VoiceDef& d, float x) {
  if (x < 0.3f) return Lerp(d.pitchStart, d.pitchPeak, x / 0.3f);
  float u = (x - 0.3f) / 0.7f;
  return Lerp(d.pitchPeak, d.pitchEnd, u * u * (3 - 2 * u));
}

}  // namespace

Buffer Voice(Rng& r, const VoiceDef& d) {
  Buffer b(Frames(d.onsetH + d.length + 0.1f), false);
  Formants fa = VowelFormants(d.vowelStart), fb = VowelFormants(d.vowelEnd);
  const float bandwidth[3] = {90, 110, 160};
  const float gains[3] = {1.0f, 0.55f, 0.22f};
  Biquad formant[3], breathFilter;
  breathFilter.Set(Biquad::E_Type::HighPass, 1200, 0.7f);
  OnePole tilt;
  tilt.SetLowPass(2200);
  float phase = 0, jitter = 0;
  const int onset = Frames(d.onsetH), n = Frames(d.length);
  for (int i = 0; i < onset + n; ++i) {
    float x = i < onset ? 0 : static_cast<float>(i - onset) / n;
    float t = static_cast<float>(i) / kRate;
    Formants f;
    for (int k = 0; k < 3; ++k) f.f[k] = Lerp(fa.f[k], fb.f[k], x);
    for (int k = 0; k < 3; ++k) formant[k].Set(Biquad::E_Type::BandPass, f.f[k], f.f[k] / bandwidth[k]);
    // Glottal source: a saw-like pulse with jitter and an optional growl an octave down.
    if (r.Uniform() < 0.01f) jitter = r.Bipolar() * 0.03f;
    float f0 = Contour(d, x) * (1 + jitter) * (1 + d.vibrato * std::sin(kTau * 5.5f * t));
    phase += f0 / kRate;
    if (phase >= 2) phase -= 2;
    float p = phase - std::floor(phase);
    float pulse = (1 - 2 * p) * (1 + d.rough * (phase < 1 ? 0.6f : -0.6f));
    float source = tilt.LowPass(pulse) * 3;
    float voiced = i < onset ? 0 : Ahr(x, 0.08f, 0.55f, 0.37f);
    float breath = i < onset ? Ahr(static_cast<float>(i) / onset, 0.3f, 0.5f, 0.2f) * 0.8f : voiced * d.breath;
    float noise = breathFilter.Process(r.Bipolar());
    float excite = source * voiced + noise * breath;
    float v = 0;
    for (int k = 0; k < 3; ++k) v += formant[k].Process(excite) * gains[k];
    b.Add(i, v);
  }
  for (float& v : b.left) v = SoftSat(v * 1.5f, 1.2f);
  Normalize(b, 0.8f);
  return b;
}

}  // namespace soundgen
