// Shouts, grunts and cries by formant synthesis. The source is a glottal flow pulse (a smooth
// opening, a quicker closing, then a closed phase), taken as its derivative so the lips' radiation
// is in it; its pitch follows the cry's contour with jitter, its cycles vary in strength
// (shimmer), and a growl alternates strong and weak cycles. Aspiration noise rides each cycle's
// open phase. Both go through a cascade of five resonators, the vocal tract, which glides from
// one vowel to the next. A softer voice opens the glottis longer and closes it more gently, so
// the release darkens as it fades, and the tract rings out before the sound ends.
#include <algorithm>

#include "sounds.h"

namespace soundgen {

namespace {

constexpr int kFormants = 5;

struct Tract {
  float f[kFormants];
};

// Formant frequencies of an adult man's vowels; the bandwidths are shared (below).
Tract VowelTract(E_Vowel v) {
  switch (v) {
    case E_Vowel::A: return {{760, 1180, 2480, 3400, 4200}};
    case E_Vowel::O: return {{520, 860, 2480, 3300, 4100}};
    case E_Vowel::U: return {{340, 760, 2300, 3200, 4000}};
    case E_Vowel::E: return {{560, 1760, 2520, 3400, 4200}};
    default: return {{620, 1220, 2450, 3350, 4150}};  // the neutral "uh"
  }
}
constexpr float kBandwidth[kFormants] = {80, 100, 150, 220, 300};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A two-pole resonator with unit gain at 0 Hz, so a cascade of them shapes the spectrum the way
// a tube does: the formants' relative levels follow from their frequencies.
class Resonator {
 public:
  void Set(float hz, float bandwidth) {
    float r = std::exp(-3.14159265f * bandwidth / kRate);
    b_ = 2 * r * std::cos(kTau * hz / kRate);
    c_ = -r * r;
    a_ = 1 - b_ - c_;
  }
  float Process(float x) {
    float y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

// Glottal flow over one cycle (phase 0..1): opening, closing, closed. `open` is the share of the
// cycle the glottis is open.
float Flow(float phase, float open) {
  float rise = open * 0.64f, fall = open - rise;
  if (phase < rise) return 0.5f * (1 - std::cos(3.14159265f * phase / rise));
  if (phase < open) return std::cos(1.5707963f * (phase - rise) / fall);
  return 0;
}

// Pitch contour: from the start up to the peak at 25 % of the cry, then smoothly to the end.
float Contour(const VoiceDef& d, float x) {
  if (x < 0.25f) {
    float u = x / 0.25f;
    return Lerp(d.pitchStart, d.pitchPeak, u * (2 - u));
  }
  float u = (x - 0.25f) / 0.75f;
  return Lerp(d.pitchPeak, d.pitchEnd, u * u * (3 - 2 * u));
}

}  // namespace

Buffer Voice(Rng& r, const VoiceDef& d) {
  const float release = 0.22f + 0.25f * d.length;  // the voice dies away over this
  const int onset = Frames(d.onsetH), voiced = Frames(d.length);
  Buffer b(onset + voiced + Frames(release + 0.35f), false);
  const Tract ta = VowelTract(d.vowelStart), tb = VowelTract(d.vowelEnd);
  Resonator tract[kFormants];
  Biquad aspirationColour;
  aspirationColour.Set(Biquad::E_Type::HighPass, 700, 0.7f);
  // The open mouth and the head: a shelf of +15 dB from about 2.5 kHz and a presence bump, so the
  // upper formants carry the shout's edge as a voice's do.
  Biquad presence;
  presence.Set(Biquad::E_Type::Peak, 3000, 0.7f, 4.0f);
  OnePole shelf;
  shelf.SetLowPass(2500);
  Biquad hiss, stop;
  hiss.Set(Biquad::E_Type::HighPass, 3500, 0.7f);
  stop.Set(Biquad::E_Type::BandPass, 2400, 1.2f);
  OnePole jitterSmooth;
  jitterSmooth.SetLowPass(18);
  float phase = 0, prevFlow = 0, cycleGain = 1, prevOut = 0;
  bool strongCycle = true;
  for (int i = 0; i < b.Size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float since = static_cast<float>(i - onset) / kRate;
    const float x = i < onset ? 0.0f : std::min(1.0f, since / d.length);

    // Loudness of the voice: a quick glottal attack, a held cry, an exponential die-away.
    float level = 0;
    if (i >= onset) {
      level = std::min(1.0f, since / 0.03f);
      if (since > d.length * 0.7f) level *= std::exp(-(since - d.length * 0.7f) / (release * 0.35f));
    }
    // Tract: vowel glide, the jaw opening a little wider at the loudest.
    float glide = x * x * (3 - 2 * x);
    for (int k = 0; k < kFormants; ++k) {
      float f = Lerp(ta.f[k], tb.f[k], glide);
      if (k == 0) f *= 0.92f + 0.12f * level;
      tract[k].Set(f, kBandwidth[k] * (1.4f - 0.4f * level));
    }

    // Source: the contour with slow jitter and vibrato; the pitch sags as the voice dies.
    float drift = jitterSmooth.LowPass(r.Bipolar()) * 0.04f;
    float f0 = Contour(d, x) * (1 + drift) * (1 + d.vibrato * std::sin(kTau * 5.3f * t));
    if (since > d.length) f0 *= std::max(0.75f, 1 - 0.3f * (since - d.length));
    phase += f0 / kRate;
    if (phase >= 1) {
      phase -= 1;
      strongCycle = !strongCycle;
      cycleGain = 1 + r.Bipolar() * 0.08f;  // shimmer
      if (d.rough > 0) cycleGain *= strongCycle ? 1 + 0.45f * d.rough : 1 - 0.45f * d.rough;
    }
    // A loud voice is pressed (short open phase, sharp closure: bright); a fading one is lax.
    float open = 0.42f + 0.3f * (1 - level) + 0.12f * d.breath;
    float flow = Flow(phase, open);
    float pulse = (flow - prevFlow) * kRate / (f0 * 8);
    prevFlow = flow;
    float voicedPart = pulse * level * cycleGain;

    // Breath: the "h" before the voice, then turbulence at the glottis while it is open.
    float noise = aspirationColour.Process(r.Bipolar());
    float breath = 0;
    if (i < onset) breath = 0.5f * Ahr(static_cast<float>(i) / onset, 0.4f, 0.4f, 0.2f);
    else breath = d.breath * level * (0.35f + 0.65f * flow);
    if (since > d.length) breath += d.breath * 0.3f * std::exp(-(since - d.length) / (release * 0.3f));  // the exhale
    float v = voicedPart + noise * breath * 0.35f;
    for (Resonator& res : tract) v = res.Process(v);
    // The stop's release: a few milliseconds of bright noise past the tongue, before the "h".
    if (d.burst > 0 && t < 0.012f) v += stop.Process(r.Bipolar()) * d.burst * 0.25f * Perc(t, 0.0005f, 0.003f);
    float lifted = v - 0.9f * prevOut;  // the higher poles of a real tract: a rising tilt from the mids up
    prevOut = v;
    lifted += hiss.Process(noise) * breath * 0.02f;  // air past the teeth, above the formants
    b.Add(i, presence.Process(lifted + 5.0f * shelf.HighPass(lifted)));
  }
  Normalize(b, 0.8f);
  return b;
}

}  // namespace soundgen
