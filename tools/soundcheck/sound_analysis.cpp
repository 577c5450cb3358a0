/*
 * Measures sounds: level, loudness, spectrum, tail, pitch and how well a loop's ends meet. Reading
 * a file decodes it into a Signal of interleaved floats, where channel c of frame i sits at i *
 * channels + c. The measures only read that Signal and keep no state between calls, so they can
 * run in any order. One function gathers the summary figures into a report, another sets a decoded
 * signal against its reference.
 */
#include "sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>

#include "platform/audio/sound_decoder.h"

namespace sk::soundcheck {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Direct-form biquad in double precision; the loudness filter runs over minutes of audio.
struct Biquad {
  // The defaults pass the input through unchanged. x1 to y2 hold the last two inputs and outputs,
  // so one filter serves one channel, fed in order.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
  }
};

// The loudness weighting: a +4 dB shelf above about 1.7 kHz (the head's presence boost) and a
// high-pass near 38 Hz, built for the signal's own rate.
Biquad HighShelf(double rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  // A is the square root of the shelf's amplitude gain: about 1.259 here, so high frequencies end
  // up about 1.585 times as strong (+4 dB) while the lowest keep a gain of 1.
  double A = std::pow(10.0, gainDb / 40), w = 2 * kPi * f0 / rate, c = std::cos(w), s = std::sin(w);
  double alpha = s / (2 * q), sq = 2 * std::sqrt(A) * alpha;
  double a0 = (A + 1) - (A - 1) * c + sq;
  // Dividing every coefficient by a0 is what lets Process do without an a0 term.
  Biquad b;
  b.b0 = A * ((A + 1) + (A - 1) * c + sq) / a0;
  b.b1 = -2 * A * ((A - 1) + (A + 1) * c) / a0;
  b.b2 = A * ((A + 1) + (A - 1) * c - sq) / a0;
  b.a1 = 2 * ((A - 1) - (A + 1) * c) / a0;
  b.a2 = ((A + 1) - (A - 1) * c - sq) / a0;
  return b;
}

Biquad HighPass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  double w = 2 * kPi * f0 / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  Biquad b;
  // The three b terms add up to zero, so a constant offset is removed entirely.
  b.b0 = (1 + c) / 2 / a0;
  b.b1 = -(1 + c) / a0;
  b.b2 = b.b0;
  b.a1 = -2 * c / a0;
  b.a2 = (1 - alpha) / a0;
  return b;
}

// In-place radix-2 transform; the size must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Reorders the input by reversed index bits, with j counting in reversed order. For 8 values, 1
  // swaps with 4 and 3 with 6; the i < j test keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges transforms of half the length into longer ones, doubling until the whole array is one.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> wl(std::cos(-2 * kPi / len), std::sin(-2 * kPi / len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Mean square of the channels' average over frames [from, to).
double MeanSquare(const Signal& s, int from, int to) {
  // An empty range counts as silence. Averaging the channels first means that content in opposite
  // phase cancels.
  if (to <= from) return 0;
  double sum = 0;
  for (int i = from; i < to; ++i) {
    double v = 0;
    for (int c = 0; c < s.channels; ++c) v += s.samples[static_cast<size_t>(i * s.channels + c)];
    v /= s.channels;
    sum += v * v;
  }
  return sum / (to - from);
}

}  // namespace

const char* BandName(int band) {
  // The names must stay in the order of kBandEdges, which sorts the spectrum's bins.
  static const char* const names[kBandCount] = {"<100", "100-500", "500-2k", "2k-6k", ">6k"};
  return band >= 0 && band < kBandCount ? names[band] : "?";
}

// Takes a power, so amplitudes must be squared first: 0.5 becomes 0.25, about -6 dB. The floor of
// -120 avoids the logarithm of zero.
float ToDb(float power) { return power > 1e-12f ? 10 * std::log10(power) : -120.0f; }

float PeakDb(const Signal& s) {
  float m = 0;
  for (float v : s.samples) m = std::max(m, std::fabs(v));
  return ToDb(m * m);
}

int ClippedSamples(const Signal& s) {
  // Full scale of 16-bit PCM: the last code either way.
  int n = 0;
  // Counts samples, not frames: a stereo frame at full scale on both sides adds two.
  for (float v : s.samples) n += std::fabs(v) >= 32767.0f / 32768.0f ? 1 : 0;
  return n;
}

float RmsDb(const Signal& s) {
  double sum = 0;
  // Each channel's samples are squared on their own, so opposite phases do not cancel here.
  for (float v : s.samples) sum += static_cast<double>(v) * v;
  return s.samples.empty() ? -120.0f : ToDb(static_cast<float>(sum / s.samples.size()));
}

float Loudness(const Signal& s) {
  const int frames = s.Frames();
  if (frames == 0 || s.channels < 1) return -120;
  // Weighted power per channel, summed: the loudness of a stereo pair adds its channels.
  std::vector<double> power(static_cast<size_t>(frames), 0.0);
  for (int c = 0; c < s.channels; ++c) {
    // Fresh filters for each channel keep one channel's history out of the next.
    Biquad shelf = HighShelf(s.rate), hp = HighPass(s.rate);
    for (int i = 0; i < frames; ++i) {
      double y = hp.Process(shelf.Process(s.samples[static_cast<size_t>(i * s.channels + c)]));
      // A mono signal is heard from both speakers: count it twice, as a centred stereo pair.
      power[static_cast<size_t>(i)] += y * y * (s.channels == 1 ? 2 : 1);
    }
  }
  // 400 ms blocks every 100 ms; blocks under -70 are silence, then under the mean less 10 dB.
  const int block = std::max(1, s.rate * 4 / 10), hop = std::max(1, s.rate / 10);
  std::vector<double> blocks;
  std::vector<double> prefix(static_cast<size_t>(frames) + 1, 0.0);
  // Running totals make a block's sum one subtraction, although neighbouring blocks overlap by
  // three quarters.
  for (int i = 0; i < frames; ++i) prefix[static_cast<size_t>(i) + 1] = prefix[static_cast<size_t>(i)] + power[static_cast<size_t>(i)];
  // A sound under 400 ms becomes one block of its own length; otherwise it would have none and
  // read as silence.
  if (frames < block) blocks.push_back(prefix.back() / frames);
  for (int at = 0; at + block <= frames; at += hop)
    blocks.push_back((prefix[static_cast<size_t>(at + block)] - prefix[static_cast<size_t>(at)]) / block);
  auto lufs = [](double p) { return p > 0 ? -0.691 + 10 * std::log10(p) : -120.0; };
  // Averages the powers of the blocks above the gate, not their decibel values; 0 means that none
  // passed.
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks)
      if (lufs(b) > gate) sum += b, ++n;
    return n ? sum / n : 0.0;
  };
  double absolute = gatedMean(-70);
  if (absolute <= 0) return -120;
  // The second gate hangs on the first mean. With half the blocks at -20 and half at -40, that
  // mean is about -23, the gate falls at -33, and the result is -20.
  return static_cast<float>(lufs(gatedMean(lufs(absolute) - 10)));
}

void Spectrum(const Signal& s, std::array<float, kBandCount>& shares, float& centroidHz) {
  // Cleared first, so an empty or silent signal reports zeros.
  shares.fill(0);
  centroidHz = 0;
  const int n = 4096, frames = s.Frames();
  if (frames == 0) return;
  std::vector<double> power(n / 2 + 1, 0.0), window(n);
  // A Hann window fades each frame out at both ends, so the cut edges do not smear energy across
  // the bins.
  for (int i = 0; i < n; ++i) window[static_cast<size_t>(i)] = 0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1));
  std::vector<std::complex<double>> buf(n);
  // Frames overlap by half; a sound shorter than one frame is zero-padded.
  for (int at = 0; at < frames; at += n / 2) {
    for (int i = 0; i < n; ++i) {
      int f = at + i;
      double v = 0;
      if (f < frames) {
        for (int c = 0; c < s.channels; ++c) v += s.samples[static_cast<size_t>(f * s.channels + c)];
        v /= s.channels;
      }
      buf[static_cast<size_t>(i)] = v * window[static_cast<size_t>(i)];
    }
    Fft(buf);
    // Real input gives a mirrored spectrum, so bins 0 to n / 2 hold all of it.
    for (int k = 0; k <= n / 2; ++k) power[static_cast<size_t>(k)] += std::norm(buf[static_cast<size_t>(k)]);
    // This frame already reached the end; another would only repeat samples covered here. 6000
    // frames need starts at 0 and 2048.
    if (at + n >= frames) break;
  }
  double total = 0, weighted = 0;
  std::array<double, kBandCount> band{};
  for (int k = 1; k <= n / 2; ++k) {  // bin 0 is DC: no pitch, no band
    // At 48000 Hz a bin is about 11.7 Hz wide, so bin 100 stands for about 1172 Hz.
    double hz = static_cast<double>(k) * s.rate / n, p = power[static_cast<size_t>(k)];
    total += p;
    weighted += p * hz;
    for (int b = 0; b < kBandCount; ++b)
      if (hz >= kBandEdges[static_cast<size_t>(b)] && hz < kBandEdges[static_cast<size_t>(b) + 1]) band[static_cast<size_t>(b)] += p;
  }
  if (total <= 0) return;
  centroidHz = static_cast<float>(weighted / total);
  for (int b = 0; b < kBandCount; ++b) shares[static_cast<size_t>(b)] = static_cast<float>(band[static_cast<size_t>(b)] / total);
}

// Compares the last 20 ms with the loudest 20 ms. Near 0 the sound stops at full strength; far
// below 0 it has died away. Silence and sounds no longer than one window also give 0.
float TailDb(const Signal& s) {
  const int frames = s.Frames(), w = std::max(1, s.rate / 50);
  if (frames <= w) return 0;
  double loudest = 0;
  for (int at = 0; at + w <= frames; at += w / 2) loudest = std::max(loudest, MeanSquare(s, at, at + w));
  double tail = MeanSquare(s, frames - w, frames);
  if (loudest <= 0) return 0;
  return ToDb(static_cast<float>(tail / loudest));
}

// Reads only the first channel and gives levels relative to the loudest octave, which therefore
// stands at 0 dB.
std::vector<float> OctaveLevels(const Signal& s) {
  const int n = 4096, frames = s.Frames();
  std::vector<float> out;
  if (frames == 0) return out;
  std::vector<double> power(n / 2 + 1, 0.0);
  std::vector<std::complex<double>> buf(n);
  for (int at = 0; at < frames; at += n / 2) {
    for (int i = 0; i < n; ++i) {
      double v = at + i < frames ? s.samples[static_cast<size_t>((at + i) * s.channels)] : 0.0;
      buf[static_cast<size_t>(i)] = v * (0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1)));
    }
    Fft(buf);
    for (int k = 0; k <= n / 2; ++k) power[static_cast<size_t>(k)] += std::norm(buf[static_cast<size_t>(k)]);
    if (at + n >= frames) break;
  }
  std::vector<double> bands;
  // Eight centres, 62.5 to 8000 Hz. Each band runs from centre / sqrt(2) to centre * sqrt(2), so
  // neighbours meet without overlapping: 1000 Hz covers about 707 to 1414.
  for (double centre = 62.5; centre < 9000; centre *= 2) {
    double sum = 0;
    for (int k = 1; k <= n / 2; ++k) {
      double hz = static_cast<double>(k) * s.rate / n;
      if (hz >= centre / std::sqrt(2.0) && hz < centre * std::sqrt(2.0)) sum += power[static_cast<size_t>(k)];
    }
    bands.push_back(sum);
  }
  double top = *std::max_element(bands.begin(), bands.end());
  for (double b : bands) out.push_back(top > 0 ? ToDb(static_cast<float>(b / top)) : -120.0f);
  return out;
}

// Finds pitch by sliding a 40 ms window of the first channel against itself and taking the shift
// that matches best.
std::vector<float> PitchTrack(const Signal& s, float hopSeconds) {
  std::vector<float> out;
  const int w = s.rate / 25, hop = std::max(1, static_cast<int>(hopSeconds * s.rate));
  // The shifts cover 1000 Hz down to 60 Hz: 48 to 800 samples at 48000 Hz.
  const int minLag = s.rate / 1000, maxLag = s.rate / 60;
  // The window plus the longest shift must fit in the signal, so a very short sound gives an empty
  // track.
  for (int at = 0; at + w + maxLag < s.Frames(); at += hop) {
    auto x = [&](int i) { return static_cast<double>(s.samples[static_cast<size_t>(i * s.channels)]); };
    double energy = 0;
    for (int i = at; i < at + w; ++i) energy += x(i) * x(i);
    double best = 0;
    int bestLag = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
      double c = 0, e2 = 0;
      for (int i = at; i < at + w; ++i) c += x(i) * x(i + lag), e2 += x(i + lag) * x(i + lag);
      // Dividing by both energies makes 1 a perfect match at any volume.
      double r = energy > 0 && e2 > 0 ? c / std::sqrt(energy * e2) : 0;
      // On a tie the shorter shift stays, which favours the true period over its multiples.
      if (r > best) best = r, bestLag = lag;
    }
    // A weak match or a window below about -60 dB is reported as 0, no pitch. A shift of 240 at
    // 48000 Hz gives 200 Hz.
    out.push_back(best > 0.6 && energy / w > 1e-6 ? static_cast<float>(s.rate) / bestLag : 0.0f);
  }
  return out;
}

Report Analyse(const Signal& s) {
  Report r;
  r.seconds = s.Seconds();
  r.peakDb = PeakDb(s);
  r.clipped = ClippedSamples(s);
  r.rmsDb = RmsDb(s);
  r.loudness = Loudness(s);
  Spectrum(s, r.bandShare, r.centroidHz);
  r.tailDb = TailDb(s);
  return r;
}

// Also reads Ogg Vorbis, chosen by a lower-case .ogg ending; any other name is decoded as WAV.
bool ReadWav(const std::string& file, Signal& out, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return error = "cannot open " + file, false;
  // The file was opened at its end, so the position is its size; a failed query gives -1 and is
  // taken as empty.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const bool ogg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
  std::unique_ptr<SoundClip> clip = ogg ? DecodeOgg(bytes, file, error) : DecodeWav(bytes, file, error);
  if (!clip) return error = file + ": " + error, false;
  out.rate = clip->Frequency();
  out.channels = clip->Channels();
  const size_t count = static_cast<size_t>(clip->Frames()) * clip->Channels();
  // The clip holds either floats or 16-bit samples. Both are copied, as the clip is freed on
  // return.
  if (const float* f = clip->Data()) {
    out.samples.assign(f, f + count);
  } else {
    const int16_t* pcm = clip->Pcm16();
    out.samples.resize(count);
    for (size_t i = 0; i < count && pcm; ++i) out.samples[i] = pcm[i] * (1.0f / 32768.0f);
  }
  return true;
}

bool WriteWav(const std::string& file, const Signal& s) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  // Writing byte by byte, lowest first, gives WAV's little-endian order on any machine.
  auto u32 = [f](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f); };
  auto u16 = [f](uint32_t v) { for (int i = 0; i < 2; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f); };
  const uint32_t data = static_cast<uint32_t>(s.samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // 36 is the rest of the header after this field: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's head.
  u32(36 + data);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(static_cast<uint32_t>(s.channels));
  u32(static_cast<uint32_t>(s.rate));
  u32(static_cast<uint32_t>(s.rate * s.channels * 2));
  u16(static_cast<uint32_t>(s.channels * 2));
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(data);
  // Clamping comes before the conversion, so louder samples flatten at full scale instead of
  // wrapping round.
  for (float v : s.samples) u16(static_cast<uint32_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  return std::fclose(f) == 0;
}

}  // namespace sk::soundcheck

namespace sk::soundcheck {

// Divides the jump from the last frame back to the first by the track's own steep steps; at 1 the
// seam is as steep as they are.
float SeamStep(const Signal& s) {
  const int n = s.Frames();
  if (n < 2 || s.channels < 1) return 0;
  std::vector<float> steps;
  steps.reserve(static_cast<size_t>(n) * s.channels);
  float seam = 0;
  for (int c = 0; c < s.channels; ++c) {
    for (int i = 0; i + 1 < n; ++i)
      steps.push_back(std::fabs(s.samples[static_cast<size_t>(i + 1) * s.channels + c] - s.samples[static_cast<size_t>(i) * s.channels + c]));
    seam = std::max(seam, std::fabs(s.samples[static_cast<size_t>(c)] - s.samples[static_cast<size_t>(n - 1) * s.channels + c]));
  }
  // The 99.9th percentile step, so a few stray jumps do not set the scale: index 1998 of 2000.
  auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), at, steps.end());
  // With a flat track there is nothing to divide by: a jump gets a huge value, no jump gets 0.
  return *at > 0 ? seam / *at : (seam > 0 ? 1e9f : 0.0f);
}

Comparison Compare(const Signal& reference, const Signal& decoded) {
  Comparison r;
  r.loudnessDiff = Loudness(decoded) - Loudness(reference);
  const int n = std::min(reference.Frames(), decoded.Frames());
  r.lengthDiff = decoded.Frames() - reference.Frames();
  // The loudness and length differences are already set; the noise figures keep their defaults
  // when frames cannot be paired.
  if (n == 0 || reference.channels != decoded.channels) return r;
  const int ch = reference.channels;
  // The coding noise over the whole track, and over the 20 ms either side of the loop's seam.
  const int edge = std::min(n / 2, reference.rate / 50);
  double noise = 0, signal = 0, seamNoise = 0;
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < ch; ++c) {
      const double a = reference.samples[static_cast<size_t>(i) * ch + c], d = decoded.samples[static_cast<size_t>(i) * ch + c] - a;
      noise += d * d;
      signal += a * a;
      if (i < edge || i >= n - edge) seamNoise += d * d;
    }
  }
  // Noise per frame lets the short seam be weighed against the whole track: four times the average
  // reads as about +6 dB.
  const double perFrame = noise / n, seamPerFrame = seamNoise / (2.0 * edge);
  r.noiseDb = ToDb(static_cast<float>(signal > 0 ? noise / signal : 0));
  r.seamNoiseDb = ToDb(static_cast<float>(perFrame > 0 ? seamPerFrame / perFrame : 0));
  return r;
}

}  // namespace sk::soundcheck
