/*
 * Shapes whole buffers in place without changing their length: peak scaling, DC removal, edge
 * fades, limiting and reverb. For loops, the DC filter and the reverb run over the sound once to
 * settle their state and keep only the second pass, so the end leads into the start. The generator
 * calls Finish before it measures loudness and limits.
 */
#include "dsp.h"

namespace soundgen {

// One gain for both channels keeps the stereo balance; the tiny starting peak avoids dividing by
// zero on silence.
void Normalize(Buffer& b, float peak) {
  float m = 1e-9f;
  for (float v : b.left) m = std::fmax(m, std::fabs(v));
  for (float v : b.right) m = std::fmax(m, std::fabs(v));
  float g = peak / m;
  for (float& v : b.left) v *= g;
  for (float& v : b.right) v *= g;
}

namespace {
void BlockDc(std::vector<float>& x, bool loop) {
  // One-pole high-pass near 20 Hz; a loop runs through twice so the filter state wraps too.
  const float a = 1 - kTau * 20.0f / kRate;
  float prevIn = 0, prevOut = 0;
  for (int pass = loop ? 0 : 1; pass < 2; ++pass)
    for (float& v : x) {
      float y = v - prevIn + a * prevOut;
      prevIn = v;
      prevOut = y;
      // Must follow the prevIn update, which needs the raw sample; pass 0 leaves the input intact
      // for pass 1.
      if (pass == 1) v = y;
    }
}
}  // namespace

void Finish(Buffer& b, bool loop) {
  BlockDc(b.left, loop);
  if (b.stereo) BlockDc(b.right, loop);
  // Fades after filtering, as the filter can leave the end off zero; 0.012 s is 529 frames, so the
  // last gain is 1/529.
  if (!loop) FadeEdges(b, 0, 0.012f);
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds) {
  int n = b.Size(), fi = Frames(inSeconds), fo = Frames(outSeconds);
  for (int i = 0; i < n; ++i) {
    float g = 1;
    if (i < fi) g = static_cast<float>(i) / fi;
    // The smaller gain wins where fades overlap; a zero-length fade never reaches its division.
    if (i > n - fo) g = std::fmin(g, static_cast<float>(n - i) / fo);
    b.left[i] *= g;
    if (b.stereo) b.right[i] *= g;
  }
}

void Limit(Buffer& b, float ceiling, float releaseSeconds) {
  const int n = b.Size(), ahead = Frames(0.002f);
  std::vector<float> need(n, 1.0f);
  for (int i = 0; i < n; ++i) {
    float a = std::fabs(b.left[i]);
    if (b.stereo) a = std::fmax(a, std::fabs(b.right[i]));
    if (a > ceiling) need[i] = ceiling / a;
  }
  // The gain a sample needs reaches back over the look-ahead (a linear dip), then recovers.
  std::vector<float> gain(n, 1.0f);
  for (int i = 0; i < n; ++i) {
    if (need[i] >= 1) continue;
    for (int k = 0; k <= ahead && i - k >= 0; ++k) {
      // With ceiling 0.84, a 1.68 peak needs 0.5; 44 of the 88 look-ahead frames earlier the gain
      // is about 0.75.
      float g = need[i] + (1 - need[i]) * static_cast<float>(k) / (ahead + 1);
      gain[i - k] = std::fmin(gain[i - k], g);
    }
  }
  const float recover = 1 - std::exp(-1.0f / (releaseSeconds * kRate));
  float g = 1;
  for (int i = 0; i < n; ++i) {
    g = gain[i] < g ? gain[i] : g + (1 - g) * recover;
    // Recovery may overshoot the next dip; this clamp is what holds the ceiling.
    if (g > gain[i]) g = gain[i];
    b.left[i] *= g;
    if (b.stereo) b.right[i] *= g;
  }
}

namespace {

class Comb {
 public:
  explicit Comb(int length) : buf_(length, 0.0f) {}
  float Process(float x, float feedback, float damp) {
    float y = buf_[pos_];
    // Low-passes the fed-back signal, so echoes grow duller as they repeat.
    store_ = y * (1 - damp) + store_ * damp;
    buf_[pos_] = x + store_ * feedback;
    if (++pos_ == static_cast<int>(buf_.size())) pos_ = 0;
    return y;
  }

 private:
  std::vector<float> buf_;
  float store_ = 0;
  int pos_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int length) : buf_(length, 0.0f) {}
  float Process(float x) {
    float y = buf_[pos_];
    buf_[pos_] = x + y * 0.5f;
    if (++pos_ == static_cast<int>(buf_.size())) pos_ = 0;
    // An impulse gives -1 at once, then 1, 0.5, 0.25, one buffer length apart.
    return y - x;
  }

 private:
  std::vector<float> buf_;
  int pos_ = 0;
};

void ReverbChannel(std::vector<float>& x, float mix, float size, bool wrap, int spread) {
  const int combLengths[4] = {1116, 1188, 1277, 1356};
  const int allpassLengths[2] = {556, 441};
  std::vector<Comb> combs;
  for (int l : combLengths) combs.emplace_back(l + spread);
  std::vector<Allpass> allpasses;
  for (int l : allpassLengths) allpasses.emplace_back(l + spread);
  // Size 0..1 gives 0.7..0.98; at 1 or more the echoes would not die away.
  float feedback = 0.7f + 0.28f * size;
  int n = static_cast<int>(x.size());
  // A loop runs through twice so the end's tail is already in the room when the start plays.
  int passes = wrap ? 2 : 1;
  std::vector<float> wet(n, 0.0f);
  for (int p = 0; p < passes; ++p)
    for (int i = 0; i < n; ++i) {
      float in = x[i] * 0.25f, acc = 0;
      for (Comb& c : combs) acc += c.Process(in, feedback, 0.3f);
      for (Allpass& a : allpasses) acc = a.Process(acc);
      // Kept apart from x, because a second pass must read the dry input again.
      if (p == passes - 1) wet[i] = acc;
    }
  for (int i = 0; i < n; ++i) x[i] = x[i] * (1 - mix * 0.5f) + wet[i] * mix;
}

}  // namespace

void Reverb(Buffer& b, float mix, float size, bool wrap) {
  ReverbChannel(b.left, mix, size, wrap, 0);
  // Delays 23 frames longer make the right tail differ from the left, even for identical input.
  if (b.stereo) ReverbChannel(b.right, mix, size, wrap, 23);
}

}  // namespace soundgen
