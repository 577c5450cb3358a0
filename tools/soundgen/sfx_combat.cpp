#include "sounds.h"

namespace soundgen {

namespace {
using BT = Biquad::E_Type;

// A body impact: a falling sine thump under a burst of dull noise.
void Thump(Buffer& b, int at, Rng& r, float hz, float decay, float gain) {
  Osc o;
  OnePole lp;
  lp.SetLowPass(700);
  int n = Frames(decay * 9);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = hz * (1 + 1.5f * std::exp(-t / 0.02f));
    float v = o.Sine(f) * Perc(t, 0.002f, decay) + lp.LowPass(r.Bipolar()) * Perc(t, 0.001f, decay * 0.4f) * 1.5f;
    b.Add(at + i, v * gain);
  }
}
}  // namespace

Buffer Swish(Rng& r, float length, float brightness) {
  Buffer b(Frames(length + 0.05f), false);
  Biquad body, edge;
  float lo = r.Range(220, 380), hi = r.Range(1600, 2400) * brightness;
  float peak = r.Range(0.35f, 0.55f);
  float edgeHz = r.Range(2200, 3400) * brightness;
  int n = Frames(length);
  for (int i = 0; i < n; ++i) {
    float x = static_cast<float>(i) / n, bump = Bump(x, peak);
    body.Set(BT::BandPass, lo + (hi - lo) * bump, 1.2f);
    edge.Set(BT::BandPass, edgeHz * (0.7f + 0.5f * bump), 9.0f);
    float noise = r.Bipolar();
    // The air the blade pushes (the body of the swing) and the edge's whistle at its fastest.
    float v = body.Process(noise) * bump * bump * 1.6f + edge.Process(noise) * bump * bump * bump * 0.6f;
    b.Add(i, v);
  }
  Normalize(b, 0.8f);
  return b;
}

// Steel on steel: a bright inharmonic ring with slowly beating pairs of partials (the blades),
// a short dull knock under it (their mass meeting), and the strike's crack and grinding scrape.
// Every partial dies to silence well inside the buffer.
Buffer Clash(Rng& r, float pitch) {
  Buffer b(Frames(1.6f), false);
  const float ratios[] = {1.0f, 1.52f, 2.21f, 2.79f, 3.63f, 4.41f, 5.72f, 7.1f};
  float base = r.Range(820, 1000) * pitch;
  for (int k = 0; k < 8; ++k) {
    float f = base * ratios[k] * r.Range(0.99f, 1.01f);
    if (f > kRate * 0.42f) continue;
    float amp = r.Range(0.6f, 1.0f) / std::pow(k + 1.0f, 0.5f);
    float decay = r.Range(0.16f, 0.24f) / (1 + 0.22f * k);
    float beat = r.Range(1.5f, 6.0f);
    Osc o, o2;
    o.Reset(r.Uniform());
    o2.Reset(r.Uniform());
    for (int i = 0; i < b.Size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float bend = 1 + 0.012f * std::exp(-t / 0.01f);  // the blade flexes at the strike
      float v = (o.Sine(f * bend) + 0.6f * o2.Sine(f * bend + beat)) * Perc(t, 0.0004f, decay);
      b.Add(i, v * amp * 0.3f);
    }
  }
  Osc knock;
  Biquad body, hp, scrape;
  body.Set(BT::BandPass, r.Range(300, 420), 2.5f);
  hp.Set(BT::HighPass, 3500, 0.7f);
  float scrapeHz = r.Range(4200, 5600);
  for (int i = 0; i < Frames(0.16f); ++i) {
    float t = static_cast<float>(i) / kRate;
    float noise = r.Bipolar();
    scrape.Set(BT::BandPass, scrapeHz * (1 - 0.35f * t / 0.16f), 3.0f);
    float v = body.Process(noise) * Perc(t, 0.0005f, 0.018f) * 2.2f + knock.Sine(260) * Perc(t, 0.0005f, 0.025f) * 0.5f;
    v += hp.Process(noise) * Perc(t, 0.0001f, 0.004f) * 1.2f;
    v += scrape.Process(noise) * Bump(t / 0.16f, 0.15f) * 0.35f;
    b.Add(i, v);
  }
  Normalize(b, 0.85f);
  return b;
}

// A blade into a body: the edge's hiss, a tearing cut that falls in pitch, a wet squelch, a few
// crunches of cloth and bone, and the thud of the blow carried in the chest (its pitch in the
// harmonics a small speaker plays).
Buffer FleshHit(Rng& r, float weight) {
  Buffer b(Frames(0.6f), false);
  Buffer lead = Swish(r, 0.1f, 1.2f);  // the last of the swing, then the impact
  for (int i = 0; i < lead.Size(); ++i) b.Add(i, lead.left[i] * 0.25f);
  const int hit = Frames(0.06f);
  Biquad edge, cut, wet;
  edge.Set(BT::HighPass, 2800, 0.7f);
  float wobble = r.Range(25, 45);
  for (int i = 0; i < Frames(0.3f); ++i) {
    float t = static_cast<float>(i) / kRate;
    float noise = r.Bipolar();
    cut.Set(BT::BandPass, 2600 * std::exp(-t / 0.05f) + 650, 1.6f);
    wet.Set(BT::BandPass, 520 + 260 * std::sin(kTau * wobble * t) + 150 * r.Bipolar(), 3.0f);
    float v = edge.Process(noise) * Perc(t, 0.0002f, 0.006f) * 0.8f;
    v += cut.Process(noise) * Perc(t, 0.001f, 0.035f) * 1.6f;
    v += wet.Process(noise) * Perc(t - 0.01f, 0.004f, 0.05f * weight) * 2.0f;
    if (t < 0.05f && r.Uniform() < 0.004f) v += r.Bipolar() * 0.8f;  // crunch
    b.Add(hit + i, v);
  }
  Osc o, o2;
  for (int i = 0; i < Frames(0.4f); ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = (135 + 50 * std::exp(-t / 0.02f)) / weight;
    float env = Perc(t, 0.002f, 0.045f * weight);
    b.Add(hit + i, (o.Sine(f) + 0.55f * o2.Sine(2 * f)) * env * 0.6f);
  }
  Normalize(b, 0.85f);
  return b;
}

Buffer Footstep(Rng& r, float hardness) {
  Buffer b(Frames(0.25f), false);
  Biquad heel, toe, grit;
  heel.Set(BT::LowPass, r.Range(450, 700) * hardness, 0.9f);
  toe.Set(BT::LowPass, r.Range(1200, 2000) * hardness, 0.8f);
  grit.Set(BT::BandPass, r.Range(2500, 4000), 3.0f);
  int toeAt = Frames(r.Range(0.035f, 0.055f));
  for (int i = 0; i < b.Size(); ++i) {
    float t = static_cast<float>(i) / kRate, tt = t - toeAt / static_cast<float>(kRate);
    float v = heel.Process(r.Bipolar()) * Perc(t, 0.001f, 0.025f) * 2.5f;
    v += toe.Process(r.Bipolar()) * Perc(tt, 0.001f, 0.016f) * 1.3f;
    float grain = r.Uniform() < 0.02f ? r.Bipolar() : 0.0f;  // sand and grit under the sole
    v += grit.Process(grain) * Perc(t, 0.002f, 0.05f) * 1.5f * hardness;
    b.Add(i, v);
  }
  Thump(b, 0, r, 95, 0.02f, 0.3f);
  Normalize(b, 0.6f);
  return b;
}

Buffer Roll(Rng& r) {
  Buffer b(Frames(0.75f), false);
  Biquad cloth;
  for (int i = 0; i < Frames(0.55f); ++i) {
    float x = static_cast<float>(i) / Frames(0.55f);
    cloth.Set(BT::BandPass, 900 + 900 * Bump(x, 0.4f), 0.9f);
    float flutter = 0.6f + 0.4f * std::sin(kTau * 13 * x);
    b.Add(i, cloth.Process(r.Bipolar()) * Bump(x, 0.3f) * flutter);
  }
  Thump(b, Frames(0.18f), r, 105, 0.06f, 0.5f);  // shoulder, then hip and feet
  Thump(b, Frames(0.45f), r, 125, 0.04f, 0.35f);
  Normalize(b, 0.7f);
  return b;
}

Buffer WeaponDraw(Rng& r, bool sheathe) {
  Buffer b(Frames(2.0f), false);
  Biquad scrape;
  int n = Frames(sheathe ? 0.35f : 0.3f);
  for (int i = 0; i < n; ++i) {
    float x = static_cast<float>(i) / n;
    float sweep = sheathe ? 1 - x : x;
    scrape.Set(BT::BandPass, 2500 + 4000 * sweep, 6.0f);
    b.Add(i, scrape.Process(r.Bipolar()) * Bump(x, sheathe ? 0.3f : 0.7f) * 1.5f);
  }
  // Drawing ends in a ring ("shing"); sheathing ends with the guard knocking the scabbard.
  Buffer tail = sheathe ? Clash(r, 0.6f) : Clash(r, 1.6f);
  float tailGain = sheathe ? 0.25f : 0.35f;
  for (int i = 0; i < tail.Size() && n + i < b.Size(); ++i)
    b.Add(n - Frames(0.02f) + i, tail.left[i] * tailGain * (sheathe ? Perc(i / float(kRate), 0.0f, 0.05f) : 1.0f));
  Normalize(b, 0.75f);
  return b;
}

// A body hits the ground: the thud of the trunk, a bounce, cloth slapping the floor, the gear on
// the body rattling and dust settling.
Buffer BodyFall(Rng& r, float weight) {
  Buffer b(Frames(1.1f), false);
  Thump(b, 0, r, 125 / weight, 0.07f * weight, 1.0f);
  Thump(b, Frames(0.15f), r, 150 / weight, 0.04f, 0.4f);  // the bounce
  Biquad cloth, rattle;
  cloth.Set(BT::BandPass, 900, 0.9f);
  rattle.Set(BT::BandPass, r.Range(2200, 3200), 6.0f);
  OnePole dust;
  dust.SetLowPass(1800);
  for (int i = 0; i < Frames(0.5f); ++i) {
    float t = static_cast<float>(i) / kRate;
    float v = cloth.Process(r.Bipolar()) * Perc(t, 0.002f, 0.03f) * 1.2f;
    v += dust.LowPass(r.Bipolar()) * Perc(t - 0.05f, 0.02f, 0.1f) * 0.35f;
    float click = r.Uniform() < 0.003f * std::exp(-t / 0.12f) ? r.Bipolar() : 0.0f;
    v += rattle.Process(click) * 3.0f;
    b.Add(i, v);
  }
  Normalize(b, 0.9f);
  return b;
}

Buffer Fatality(Rng& r) {
  Buffer b(Frames(1.3f), false);
  Buffer a = FleshHit(r, 1.5f), c = FleshHit(r, 1.2f);
  for (int i = 0; i < a.Size(); ++i) b.Add(i, a.left[i]);
  for (int i = 0; i < c.Size(); ++i) b.Add(Frames(0.09f) + i, c.left[i] * 0.6f);
  Thump(b, Frames(0.07f), r, 95, 0.12f, 0.7f);  // the weight of the blow
  Normalize(b, 0.9f);
  return b;
}

Buffer BowShot(Rng& r) {
  Buffer b(Frames(0.6f), false);
  // The string: a short plucked delay line, low and damped.
  int period = static_cast<int>(kRate / r.Range(95, 120));
  std::vector<float> line(period);
  OnePole soft;
  soft.SetLowPass(2500);
  for (float& v : line) v = soft.LowPass(r.Bipolar());
  for (int i = 0; i < Frames(0.45f); ++i) {
    int k = i % period;
    float v = line[k];
    line[k] = 0.5f * (v + line[(k + 1) % period]) * 0.995f;
    b.Add(i, v * Perc(i / float(kRate), 0.002f, 0.08f) * 2.0f);
  }
  Buffer whoosh = Swish(r, 0.25f, 1.4f);
  for (int i = 0; i < whoosh.Size(); ++i) b.Add(Frames(0.02f) + i, whoosh.left[i] * 0.5f);
  Normalize(b, 0.8f);
  return b;
}

Buffer ArrowImpact(Rng& r) {
  Buffer b(Frames(0.4f), false);
  Thump(b, 0, r, 140, 0.03f, 0.8f);
  Biquad wood;
  wood.Set(BT::BandPass, r.Range(900, 1300), 8.0f);
  for (int i = 0; i < Frames(0.2f); ++i) b.Add(i, wood.Process(r.Bipolar()) * Perc(i / float(kRate), 0.0005f, 0.04f) * 2.0f);
  Normalize(b, 0.8f);
  return b;
}

}  // namespace soundgen
