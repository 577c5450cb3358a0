// Music loops: drums, a bass line, a chord bed and a melody written by a small seeded composer
// in a minor key with a Japanese pentatonic colour. Every note's tail and the room's reverb wrap
// around the loop point, so the end flows into the start without a seam.
#include <algorithm>

#include "sounds.h"

namespace soundgen {

namespace {

using BT = Biquad::E_Type;

constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kColour[5] = {0, 2, 3, 7, 8};  // the pentatonic the melody leans on off the beat

struct Clock {
  double framesPerStep;  // one sixteenth note
  int loopFrames;
  int At(double step) const { return static_cast<int>(step * framesPerStep + 0.5); }
  float Seconds(double steps) const { return static_cast<float>(steps * framesPerStep / kRate); }
};

// Scale degree (may exceed 6 or go negative) to a MIDI note above `root`.
int Degree(int root, int degree) {
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return root + 12 * octave + kMinor[degree - octave * 7];
}

bool InColour(int semitone) {
  int s = ((semitone % 12) + 12) % 12;
  return std::find(std::begin(kColour), std::end(kColour), s) != std::end(kColour);
}

// ---- instruments: each adds one note into a buffer, wrapping past the loop end ----

void Pluck(Buffer& b, int at, float hz, float seconds, float gain, float pan, Rng& r, float bright = 0.6f) {
  int period = std::max(2, static_cast<int>(kRate / hz + 0.5f));
  std::vector<float> line(period);
  OnePole colour;
  colour.SetLowPass(800 + 6000 * bright);
  for (float& v : line) v = colour.LowPass(r.Bipolar());
  int held = Frames(seconds), total = held + Frames(1.2f);
  for (int i = 0; i < total; ++i) {
    int k = i % period, k1 = (k + 1) % period;
    float v = line[k];
    float loss = i < held ? 0.9985f : 0.992f;  // a lifted finger damps the string
    line[k] = 0.5f * (v + line[k1]) * loss;
    float attack = i < 40 ? i / 40.0f : 1.0f;
    b.Add(at + i, v * gain * attack, pan, true);
  }
}

void Flute(Buffer& b, int at, float hz, float seconds, float gain, float pan, Rng& r) {
  Osc o, o2;
  Biquad breath;
  breath.Set(BT::BandPass, hz * 2, 4);
  int total = Frames(seconds + 0.3f);
  for (int i = 0; i < total; ++i) {
    float t = static_cast<float>(i) / kRate;
    float vib = 1 + 0.006f * std::min(1.0f, t / 0.5f) * std::sin(kTau * 5.2f * t);
    float env = Ahr(t, 0.07f, seconds - 0.07f, 0.3f);
    float tone = o.Sine(hz * vib) + 0.18f * o2.Sine(hz * 2 * vib);
    float air = breath.Process(r.Bipolar()) * (0.25f + 0.5f * std::exp(-t / 0.08f));
    b.Add(at + i, (tone + air) * env * gain, pan, true);
  }
}

void Pad(Buffer& b, int at, const int* notes, int count, float seconds, float gain) {
  OnePole lp1, lp2;
  lp1.SetLowPass(1700);
  lp2.SetLowPass(1700);
  Osc osc[4][3];
  int total = Frames(seconds + 1.5f);
  for (int i = 0; i < total; ++i) {
    float t = static_cast<float>(i) / kRate;
    float v = 0;
    for (int n = 0; n < count; ++n) {
      float hz = MidiToHz(static_cast<float>(notes[n]));
      v += osc[n][0].Saw(hz * 0.996f) + osc[n][1].Saw(hz) + osc[n][2].Saw(hz * 1.004f);
    }
    float env = Ahr(t, 1.0f, std::max(0.0f, seconds - 1.0f), 1.5f);
    float s = lp2.LowPass(lp1.LowPass(v)) * env * gain;
    b.Add(at + i, s, -0.35f, true);
    b.Add(at + i + 331, s * 0.9f, 0.35f, true);  // a few ms apart for width
  }
}

// Bass lines sit an octave above the sub range and carry their pitch in the harmonics, so a
// phone's small speaker still plays the line even where it drops the fundamental.
void Bass(Buffer& b, int at, float hz, float seconds, float gain, bool gritty) {
  Osc o, o2, o3;
  Biquad lp;
  int total = Frames(seconds + 0.08f);
  for (int i = 0; i < total; ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = Ahr(t, 0.004f, seconds, 0.08f);
    float v;
    if (gritty) {
      lp.Set(BT::LowPass, 420 + 2400 * std::exp(-t / 0.06f), 1.3f);
      v = lp.Process(o.Saw(hz) + 0.45f * o2.Square(hz * 1.003f, 0.3f));
    } else {
      v = 0.55f * o.Sine(hz) + 0.5f * o2.Triangle(hz * 2) + 0.25f * o3.Sine(hz * 3);
    }
    b.Add(at + i, v * env * gain, 0, true);
  }
}

void Drum(Buffer& b, int at, float hz, float decay, float gain, Rng& r, float pan = 0) {
  Osc o;
  OnePole skin;
  skin.SetLowPass(1800);
  int total = Frames(decay * 5);
  for (int i = 0; i < total; ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = hz * (1 + 1.2f * std::exp(-t / 0.025f));
    float v = o.Sine(f) * Perc(t, 0.001f, decay) + skin.LowPass(r.Bipolar()) * Perc(t, 0.0005f, decay * 0.15f) * 1.2f;
    b.Add(at + i, SoftSat(v, 1.3f) * gain, pan, true);
  }
}

void Clack(Buffer& b, int at, float gain, Rng& r, float pan) {  // the rim of the drum / a woodblock
  Biquad bp;
  bp.Set(BT::BandPass, 1900, 5);
  Osc o;
  for (int i = 0; i < Frames(0.12f); ++i) {
    float t = static_cast<float>(i) / kRate;
    b.Add(at + i, (bp.Process(r.Bipolar()) * 2 + o.Sine(720) * 0.6f) * Perc(t, 0.0003f, 0.025f) * gain, pan, true);
  }
}

void Snare(Buffer& b, int at, float gain, Rng& r) {
  Biquad bp;
  bp.Set(BT::BandPass, 2600, 0.8f);
  Osc o;
  for (int i = 0; i < Frames(0.35f); ++i) {
    float t = static_cast<float>(i) / kRate;
    b.Add(at + i, (bp.Process(r.Bipolar()) * 1.5f * Perc(t, 0.001f, 0.1f) + o.Sine(190) * Perc(t, 0.001f, 0.04f)) * gain, 0.1f, true);
  }
}

void Shaker(Buffer& b, int at, float gain, float decay, Rng& r, float pan) {
  Biquad hp;
  hp.Set(BT::HighPass, 6500, 0.7f);
  for (int i = 0; i < Frames(decay * 5); ++i)
    b.Add(at + i, hp.Process(r.Bipolar()) * Ahr(i / float(kRate), decay * 0.3f, 0, decay) * gain, pan, true);
}

// ---- the composer ----

struct Note {
  double step;   // sixteenths from the loop start
  double length;
  int midi;
};

// Rhythms of one two-bar phrase: pairs of (start, length) in sixteenths.
const std::vector<std::pair<int, int>> kActionRhythms[] = {
    {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}, {16, 4}, {20, 2}, {22, 2}, {24, 8}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}, {16, 6}, {22, 2}, {24, 4}, {28, 4}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}, {16, 3}, {19, 3}, {22, 2}, {24, 8}},
};
const std::vector<std::pair<int, int>> kCalmRhythms[] = {
    {{0, 8}, {8, 4}, {12, 4}, {16, 16}},
    {{0, 4}, {4, 4}, {8, 8}, {20, 4}, {24, 8}},
    {{2, 6}, {8, 8}, {16, 6}, {22, 10}},
};

std::vector<Note> Phrase(Rng& r, const SongDef& s, double start, int chordA, int chordB, int octaveDegree,
                         const std::vector<std::pair<int, int>>& rhythm, bool ending) {
  std::vector<Note> out;
  int degree = chordA + octaveDegree + 2 * static_cast<int>(r.Next() % 3);
  for (size_t k = 0; k < rhythm.size(); ++k) {
    auto [at, len] = rhythm[k];
    int chord = at < 16 ? chordA : chordB;
    bool strong = at % 8 == 0;
    bool last = k + 1 == rhythm.size();
    if (k > 0) {
      int moves[] = {-2, -1, -1, 1, 1, 2, -3, 3};
      degree += moves[r.Next() % 8];
    }
    // Keep the line in a singable range around its home octave.
    int home = chord + octaveDegree;
    if (degree > home + 7) degree -= 2;
    if (degree < home - 2) degree += 2;
    if (strong || last) {
      // Strong beats land on chord tones; a phrase that ends the period settles on root or fifth.
      int best = degree, bestDist = 99;
      for (int tone : {0, 2, 4}) {
        if (last && ending && tone == 2) continue;
        for (int o = -7; o <= 7; o += 7) {
          int d = home + tone + o;
          if (std::abs(d - degree) < bestDist) {
            bestDist = std::abs(d - degree);
            best = d;
          }
        }
      }
      degree = best;
    } else if (!InColour(Degree(s.root, degree) - s.root)) {
      degree += r.Uniform() < 0.5f ? 1 : -1;  // passing notes take the pentatonic colour
    }
    out.push_back({start + at, static_cast<double>(len), Degree(s.root, degree)});
  }
  return out;
}

std::vector<Note> Melody(const SongDef& s) {
  std::vector<Note> notes;
  const auto* rhythms = s.action ? kActionRhythms : kCalmRhythms;
  // A B A' C per eight bars: the answer phrase repeats the question's rhythm.
  int octave = 7;  // one octave over the key's root
  for (int bar = 0; bar < s.bars; bar += 2) {
    int phrase = (bar / 2) % 4;
    int rhythm = phrase == 2 ? 0 : (phrase == 3 ? 2 : phrase);
    if (s.action && bar >= 8) octave = 14;  // the second half climbs an octave
    Rng pr(s.seed * 31 + (phrase == 2 ? 0 : phrase) + 1);  // A' reuses A's pitches
    bool ending = phrase == 3 || bar + 2 >= s.bars;
    auto p = Phrase(pr, s, bar * 16.0, s.progression[bar % 4], s.progression[(bar + 1) % 4], octave,
                    rhythms[rhythm], ending);
    notes.insert(notes.end(), p.begin(), p.end());
  }
  return notes;
}

}  // namespace

Buffer Song(const SongDef& s) {
  Rng r(s.seed);
  Clock c;
  double beatFrames = 60.0 / s.bpm * kRate;
  c.framesPerStep = beatFrames / 4;
  c.loopFrames = static_cast<int>(s.bars * 4 * beatFrames + 0.5);
  Buffer dry(c.loopFrames, true), wet(c.loopFrames, true);

  for (int bar = 0; bar < s.bars; ++bar) {
    int chord = s.progression[bar % 4];
    int base = bar * 16;
    // Chord bed and bass.
    // The bed an octave over the key, in the range a small speaker plays well.
    int tones[3] = {Degree(s.root + 12, chord), Degree(s.root + 12, chord + 2), Degree(s.root + 12, chord + 4)};
    Pad(wet, c.At(base), tones, 3, c.Seconds(16), s.action ? 0.035f : 0.05f);
    float rootHz = MidiToHz(static_cast<float>(Degree(s.root - 12, chord)));
    if (s.action) {
      const int pattern[8] = {0, 0, 12, 0, 7, 0, 12, 10};  // an eighth-note ostinato
      for (int e = 0; e < 8; ++e) {
        float hz = rootHz * std::pow(2.0f, pattern[e] / 12.0f);
        Bass(dry, c.At(base + e * 2), hz, c.Seconds(1.6), 0.32f, true);
      }
    } else {
      Bass(dry, c.At(base), rootHz, c.Seconds(12), 0.4f, false);
      Bass(dry, c.At(base + 12), rootHz * 1.5f, c.Seconds(4), 0.25f, false);
    }
    // Drums.
    bool fill = bar % 4 == 3;
    if (s.action) {
      for (int st : {0, 6, 8, 11}) Drum(dry, c.At(base + st), 72, 0.16f, st == 0 ? 0.5f : 0.38f, r);
      if (bar % 2 == 0) Drum(wet, c.At(base), 112, 0.4f, 0.5f, r, -0.2f);  // the big drum
      for (int st : {4, 12}) Snare(wet, c.At(base + st), 0.45f, r);
      for (int st = 0; st < 16; ++st) {
        bool offbeat = st % 4 == 2;
        if (st % 2 == 0 || bar >= s.bars / 2) Shaker(dry, c.At(base + st), offbeat ? 0.16f : 0.08f, 0.03f, r, 0.3f);
      }
      if (fill)
        for (int k = 0; k < 4; ++k) Drum(wet, c.At(base + 12 + k), 150.0f - 22 * k, 0.15f, 0.5f, r, -0.4f + 0.25f * k);
      else
        Clack(wet, c.At(base + 14), 0.25f, r, 0.4f);
    } else {
      // A far-off drum now and then, and a soft shaker: an ambience, not a beat.
      if (bar % 2 == 0) Drum(wet, c.At(base), 96, 0.5f, 0.2f, r, -0.15f);
      if (bar % 4 == 1) Drum(wet, c.At(base + 10), 128, 0.35f, 0.1f, r, 0.2f);
      for (int st = 2; st < 16; st += 8) Shaker(wet, c.At(base + st), 0.025f, 0.06f, r, 0.35f);
      if (fill) Clack(wet, c.At(base + 12), 0.15f, r, -0.4f);
    }
  }

  // Melody: plucked koto-like strings in action, a breathy flute over plucked arpeggios when calm.
  std::vector<Note> melody = Melody(s);
  for (const Note& n : melody) {
    float hz = MidiToHz(static_cast<float>(n.midi));
    if (s.action) {
      Pluck(wet, c.At(n.step), hz, c.Seconds(n.length), 0.7f, 0.15f, r, 0.75f);
      Pluck(wet, c.At(n.step) + 90, hz * 2.0f, c.Seconds(n.length), 0.12f, -0.3f, r, 0.4f);
    } else {
      Flute(wet, c.At(n.step), hz, c.Seconds(n.length), 0.3f, 0.1f, r);
    }
  }
  if (!s.action) {
    for (int bar = 0; bar < s.bars; ++bar) {  // rolling arpeggios under the flute
      int chord = s.progression[bar % 4];
      const int order[6] = {0, 2, 4, 7, 4, 2};
      for (int k = 0; k < 6; ++k) {
        int midi = Degree(s.root, chord + order[k]);
        Pluck(wet, c.At(bar * 16 + k * 2 + (k > 2 ? 2 : 0)), MidiToHz(static_cast<float>(midi)), c.Seconds(3), 0.22f,
              -0.3f + 0.12f * k, r, 0.5f);
      }
    }
  }

  Reverb(wet, s.action ? 0.3f : 0.5f, s.action ? 0.5f : 0.85f, true);
  Buffer out(c.loopFrames, true);
  for (int i = 0; i < c.loopFrames; ++i) {
    out.left[i] = dry.left[i] + wet.left[i];
    out.right[i] = dry.right[i] + wet.right[i];
  }
  // Master: the sub range out (it only muddies the effects and a phone cannot play it) and a
  // little presence, so the line reads at any playback level. The loop runs through the filters
  // twice so their state wraps with it.
  for (std::vector<float>* ch : {&out.left, &out.right}) {
    Biquad hp1, hp2, presence;
    hp1.Set(BT::HighPass, 85, 0.54f);
    hp2.Set(BT::HighPass, 85, 1.31f);
    presence.Set(BT::Peak, 2600, 0.8f, 3.0f);
    std::vector<float>& x = *ch;
    for (int pass = 0; pass < 2; ++pass)
      for (float& v : x) {
        float y = presence.Process(hp2.Process(hp1.Process(v)));
        if (pass == 1) v = y;
      }
  }
  Normalize(out, 0.5f);
  for (float& v : out.left) v = SoftSat(v, 1.1f);
  for (float& v : out.right) v = SoftSat(v, 1.1f);
  return out;
}

}  // namespace soundgen
