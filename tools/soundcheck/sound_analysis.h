#pragma once
// Listening by numbers: level, loudness, spectrum and tail measures of a sound or a captured mix.
// The sound test and the soundcheck tool read the generated files and the game's mix through
// these, so what the build checks and what a developer prints are the same figures.
#include <array>
#include <string>
#include <vector>

namespace sk::soundcheck {

// Interleaved float samples in [-1, 1], one or two channels.
struct Signal {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;
  int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  float Seconds() const { return rate > 0 ? static_cast<float>(Frames()) / rate : 0.0f; }
};

// Spectrum bands: below 100 Hz (what a phone speaker drops), low mids, mids, presence, air.
constexpr int kBandCount = 5;
constexpr std::array<float, kBandCount + 1> kBandEdges = {0, 100, 500, 2000, 6000, 1e9f};
const char* BandName(int band);

struct Report {
  float seconds = 0;
  float peakDb = -120;     // highest sample, dBFS
  int clipped = 0;         // samples at full scale
  float rmsDb = -120;      // over the whole sound
  float loudness = -120;   // gated, K-weighted loudness of the active part (LUFS-like)
  float centroidHz = 0;    // the spectrum's centre of mass
  std::array<float, kBandCount> bandShare{};  // share of the energy in each band, sums to 1
  float tailDb = 0;        // the last 20 ms against the loudest 20 ms; very low: fades to silence
};

Report Analyse(const Signal& s);

float PeakDb(const Signal& s);
int ClippedSamples(const Signal& s);
float RmsDb(const Signal& s);
float Loudness(const Signal& s);
// The mean power spectrum of the channels' average, folded into the bands (shares) and its centroid.
void Spectrum(const Signal& s, std::array<float, kBandCount>& shares, float& centroidHz);
float TailDb(const Signal& s);
// Level of each octave band (centres 63 Hz .. 8 kHz) in dB against the loudest band.
std::vector<float> OctaveLevels(const Signal& s);
// Fundamental frequency every `hopSeconds` by autocorrelation (60..1000 Hz); 0 where unvoiced.
std::vector<float> PitchTrack(const Signal& s, float hopSeconds);

// The step across a loop's seam (last frame to first) against the track's own steep steps (the
// 99.9th percentile of frame-to-frame steps): at most about 1 for a seam nobody hears.
float SeamStep(const Signal& s);

// A decoded track against its source, frame by frame (an encoder keeps the timing exactly).
struct Comparison {
  float loudnessDiff = 0;  // decoded minus source, loudness units
  int lengthDiff = 0;      // frames
  float noiseDb = 0;       // the difference's power against the source's
  float seamNoiseDb = 0;   // the difference's power in the 20 ms around the seam against its mean
};
Comparison Compare(const Signal& reference, const Signal& decoded);

// A 16-bit PCM or float WAV file, or an Ogg Vorbis file decoded whole (by extension); false with
// `error` naming what was wrong.
bool ReadWav(const std::string& file, Signal& out, std::string& error);
// Writes 16-bit PCM (for listening to a captured mix).
bool WriteWav(const std::string& file, const Signal& s);

float ToDb(float linearPower);  // 10 log10, floored at -120

}  // namespace sk::soundcheck
