#pragma once
// The mixer's inner loop, shared by clips held as samples and streamed clips (whose frames come
// from a decoder's window): one voice added into a stereo block, interpolating between frames,
// with its gain gliding. Internal to the mixer.
namespace sk {

// Where a voice is in its clip and how its gain moves, for one block.
struct MixCursor {
  double pos, step;
  float cl, cr, incL, incR, rampToL, rampToR;
  int ramp;
  bool loop, stopping;
};

// Adds frames [first, frames) of a clip stored as float or 16-bit samples (times `scale`) into
// `out`, interpolating between frames; true when the voice ends.
template <class T>
bool MixSamples(const T* d, float scale, int n, bool stereo, MixCursor& c, float* out, int first, int frames) {
  for (int i = first; i < frames; ++i) {
    int i0 = static_cast<int>(c.pos);
    int i1 = i0 + 1 < n ? i0 + 1 : (c.loop ? 0 : i0);
    float frac = static_cast<float>(c.pos - i0);
    float sl, sr;
    if (stereo) {
      float l0 = static_cast<float>(d[2 * i0]) * scale, l1 = static_cast<float>(d[2 * i1]) * scale;
      float r0 = static_cast<float>(d[2 * i0 + 1]) * scale, r1 = static_cast<float>(d[2 * i1 + 1]) * scale;
      sl = l0 + (l1 - l0) * frac;
      sr = r0 + (r1 - r0) * frac;
    } else {
      float s0 = static_cast<float>(d[i0]) * scale, s1 = static_cast<float>(d[i1]) * scale;
      sl = sr = s0 + (s1 - s0) * frac;
    }
    out[2 * i] += sl * c.cl;
    out[2 * i + 1] += sr * c.cr;
    if (c.ramp > 0) {
      c.cl += c.incL;
      c.cr += c.incR;
      if (--c.ramp == 0) {
        c.cl = c.rampToL;
        c.cr = c.rampToR;
        if (c.stopping) return true;
      }
    }
    c.pos += c.step;
    if (c.pos >= n) {
      if (!c.loop) return true;
      do c.pos -= n;
      while (c.pos >= n);
    }
  }
  return false;
}

}  // namespace sk
