// Interface clicks, coins, jingles, the dojo gong and the sounds of world objects.
#include "sounds.h"

namespace soundgen {

namespace {
using BT = Biquad::E_Type;

// A soft bell: a sine with a quieter octave and a touch of the fifth above it.
void Bell(Buffer& b, int at, float hz, float decay, float gain, float pan = 0) {
  Osc a, o, q;
  for (int i = 0; i < Frames(decay * 5); ++i) {
    float t = static_cast<float>(i) / kRate;
    // Each overtone fades on its own as well as under the shared envelope: at t = decay the octave
    // is down to exp(-2.5), about 8 %, and the top partial to under 1 %, so the bell starts bright
    // and ends as nearly a plain sine.
    float v = a.Sine(hz) + 0.35f * o.Sine(hz * 2) * std::exp(-t / (decay * 0.4f)) + 0.12f * q.Sine(hz * 3.01f) * std::exp(-t / (decay * 0.2f));
    b.Add(at + i, v * Perc(t, 0.002f, decay) * gain, pan);
  }
}
}  // namespace

Buffer Click(Rng& r, float pitch) {
  Buffer b(Frames(0.14f), false);
  Osc o;
  Biquad hp;
  hp.Set(BT::HighPass, 4000, 0.7f);
  float hz = r.Range(1700, 2100) * pitch;
  for (int i = 0; i < b.Size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The tone starts 30 % sharp and drops with a 3 ms time constant, which gives the click its
    // snap.
    b.Add(i, o.Sine(hz * (1 + 0.3f * std::exp(-t / 0.003f))) * Perc(t, 0.0005f, 0.012f) +
                 hp.Process(r.Bipolar()) * Perc(t, 0.0001f, 0.002f) * 0.8f);
  }
  Normalize(b, 0.6f);
  return b;
}

Buffer Coin(Rng& r) {
  Buffer b(Frames(1.3f), false);
  Osc o;
  const float first = MidiToHz(83), second = MidiToHz(88) * r.Range(0.999f, 1.001f);  // B5 then E6
  int split = Frames(0.075f);
  for (int i = 0; i < b.Size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // One oscillator plays both notes, so its phase runs on through the pitch change; only the
    // second note has a decay.
    float hz = i < split ? first : second;
    float env = i < split ? 1.0f : Perc(t - 0.075f, 0.001f, 0.18f);
    b.Add(i, o.Square(hz, 0.3f) * env * 0.4f);
  }
  Bell(b, split, second * 2, 0.15f, 0.2f);  // sparkle
  OnePole soften;
  soften.SetLowPass(7000);
  for (float& v : b.left) v = soften.LowPass(v);
  Normalize(b, 0.6f);
  return b;
}

Buffer Chime(Rng& r, const int* notes, int count, float spacing, float decay) {
  // The last note starts at spacing * (count - 1) and rings for decay * 5, so one spacing is left
  // over for the reverb. With 3 notes, 0.1 s and a decay of 0.4 s, the buffer is 2.3 s and the
  // last bell ends at 2.2 s.
  Buffer b(Frames(spacing * count + decay * 5), true);
  for (int k = 0; k < count; ++k) {
    // Three notes pan to -0.4, 0 and 0.4; a single note stays in the centre, which also avoids
    // dividing by zero.
    float pan = count > 1 ? -0.4f + 0.8f * k / (count - 1) : 0;
    Bell(b, Frames(spacing * k), MidiToHz(static_cast<float>(notes[k])), decay, 0.5f, pan);
    // A faint octave twin follows 4 ms later on the opposite side, slightly detuned and with half
    // the decay.
    Bell(b, Frames(spacing * k + 0.004f), MidiToHz(notes[k] + 12.0f) * r.Range(0.998f, 1.002f), decay * 0.5f, 0.12f, -pan);
  }
  Reverb(b, 0.25f, 0.5f, false);
  Normalize(b, 0.7f);
  return b;
}

Buffer Gong(Rng& r, float pitch, bool withChord) {
  Buffer b(Frames(4.0f), true);
  const float ratios[] = {1.0f, 1.47f, 2.02f, 2.61f, 3.33f, 4.12f, 5.3f};
  float base = 98 * pitch;
  for (int k = 0; k < 7; ++k) {
    // Higher partials die sooner: the decay falls from 1.6 s for the lowest to 1.6 / 3.1, about
    // 0.52 s, for the highest.
    float f = base * ratios[k] * r.Range(0.99f, 1.01f), decay = 1.6f / (1 + 0.35f * k);
    float swell = k >= 2 ? 0.08f * k : 0.003f;  // upper partials bloom after the strike
    Osc o;
    for (int i = 0; i < b.Size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float v = o.Sine(f * (1 + 0.004f * std::exp(-t / 0.3f))) * Perc(t, swell, decay) / (1 + 0.5f * k);
      b.Add(i, v, k % 2 ? 0.2f : -0.2f);
    }
  }
  OnePole mallet;
  mallet.SetLowPass(400);
  for (int i = 0; i < Frames(0.05f); ++i) b.Add(i, mallet.LowPass(r.Bipolar()) * Perc(i / float(kRate), 0.001f, 0.01f) * 2);
  if (withChord) {
    const int chord[] = {67, 71, 74, 79};
    for (int k = 0; k < 4; ++k) Bell(b, Frames(0.25f + 0.09f * k), MidiToHz(static_cast<float>(chord[k])), 0.7f, 0.25f, -0.3f + 0.2f * k);
  }
  Reverb(b, 0.3f, 0.7f, false);
  // The fade comes after the reverb so that it covers the room's tail too.
  FadeEdges(b, 0, 0.5f);
  Normalize(b, 0.8f);
  return b;
}

Buffer Lever(Rng& r) {
  Buffer b(Frames(0.6f), false);
  Biquad wood;
  wood.Set(BT::BandPass, 600, 3.0f);
  for (int k = 0; k < 5; ++k) {  // a ratchet, then the lever lands
    int at = Frames(0.05f * k);
    float g = k == 4 ? 1.0f : 0.35f;
    for (int i = 0; i < Frames(0.08f); ++i) b.Add(at + i, wood.Process(r.Bipolar()) * Perc(i / float(kRate), 0.0005f, k == 4 ? 0.03f : 0.008f) * g * 3);
  }
  Buffer clank = Clash(r, 0.45f);
  // The clank starts with the last ratchet hit, at 4 * 0.05 = 0.2 s, and an extra envelope cuts
  // its long ring short.
  for (int i = 0; i < clank.Size() && i < b.Size(); ++i) b.Add(Frames(0.2f) + i, clank.left[i] * 0.25f * Perc(i / float(kRate), 0, 0.08f));
  Normalize(b, 0.7f);
  return b;
}

Buffer Gate(Rng& r, bool opening) {
  Buffer b(Frames(2.4f), false);
  OnePole rumble;
  rumble.SetLowPass(180);
  Biquad creak;
  Osc saw;
  int n = Frames(1.4f);
  for (int i = 0; i < n; ++i) {
    float x = static_cast<float>(i) / n, t = static_cast<float>(i) / kRate;
    // Opening creaks upward from 180 to 240 Hz and closing runs back down, with a slow 5 % wobble
    // on both.
    float hz = (opening ? 180 + 60 * x : 240 - 60 * x) * (1 + 0.05f * std::sin(kTau * 3.1f * t));
    creak.Set(BT::BandPass, hz * 4, 4);
    float v = rumble.LowPass(r.Bipolar()) * 3 * Bump(x, 0.2f) + creak.Process(saw.Saw(hz)) * 0.3f * Bump(x, 0.5f);
    b.Add(i, v);
  }
  Buffer thud(Frames(0.5f), false);
  // The thud begins at 1.4 - 0.1 = 1.3 s, under the last of the movement.
  for (int i = 0; i < thud.Size(); ++i) b.Add(n + i - Frames(0.1f), rumble.LowPass(r.Bipolar()) * Perc(i / float(kRate), 0.002f, 0.1f) * 4);
  Normalize(b, 0.75f);
  return b;
}

Buffer WoodBreak(Rng& r) {
  Buffer b(Frames(1.0f), false);
  Biquad crack;
  for (int k = 0; k < 14; ++k) {  // the split, then splinters falling
    int at = k == 0 ? 0 : Frames(r.Range(0.02f, 0.6f));
    float g = k == 0 ? 1.0f : r.Range(0.1f, 0.4f);
    // Each splinter gets its own random band. These draws advance the caller's generator, so
    // adding or reordering one changes the sounds made after it.
    crack.Set(BT::BandPass, r.Range(800, 3000), 4.0f);
    for (int i = 0; i < Frames(0.06f); ++i) b.Add(at + i, crack.Process(r.Bipolar()) * Perc(i / float(kRate), 0.0003f, k == 0 ? 0.025f : 0.008f) * g * 3);
  }
  OnePole lp;
  lp.SetLowPass(300);
  for (int i = 0; i < Frames(0.2f); ++i) b.Add(i, lp.LowPass(r.Bipolar()) * Perc(i / float(kRate), 0.001f, 0.05f) * 3);
  Normalize(b, 0.8f);
  return b;
}

Buffer Teleport(Rng& r) {
  Buffer b(Frames(2.6f), true);
  Osc a, c;
  for (int i = 0; i < Frames(1.0f); ++i) {
    float x = static_cast<float>(i) / Frames(1.0f), t = static_cast<float>(i) / kRate;
    // The pitch rises exponentially by three octaves, from 200 Hz towards 1600 Hz, passing about
    // 566 Hz halfway.
    float hz = 200 * std::pow(8.0f, x);
    float v = (a.Sine(hz) + 0.3f * c.Triangle(hz * 1.5f)) * Bump(x, 0.7f) * (0.7f + 0.3f * std::sin(kTau * 12 * t));
    b.Add(i, v * 0.5f, std::sin(kTau * 2 * t) * 0.5f);
  }
  for (int k = 0; k < 12; ++k) {
    // Sparkles start between 0.3 and 1.0 s and last 0.3 s, so the dry sound is over by 1.3 s and
    // the rest of the buffer holds the reverb.
    float at = r.Range(0.3f, 1.0f), pan = r.Bipolar() * 0.7f;
    float hz = MidiToHz(84 + static_cast<float>(r.Next() % 12));
    Osc s;
    for (int i = 0; i < Frames(0.3f); ++i) b.Add(Frames(at) + i, s.Sine(hz) * Perc(i / float(kRate), 0.001f, 0.06f) * 0.15f, pan);
  }
  Reverb(b, 0.35f, 0.6f, false);
  Normalize(b, 0.7f);
  return b;
}

}  // namespace soundgen
