// soundcheck: prints level, loudness, spectrum and tail figures of WAV and Ogg Vorbis files (or
// every one under a folder), and names files that are byte copies of one another.
//   soundcheck build/release/content/sounds
//   soundcheck --detail file.wav   (octave band levels and the pitch track as well)
//   soundcheck --against build/release/content/sound_masters build/release/content/sounds/Music
//     (each decoded track against its source: loudness within 0.5 dB, nothing clipped, the loop's
//     seam no steeper than the track's own steep steps and coded no worse than the rest; exits 1
//     when one is not)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "sound_analysis.h"

namespace fs = std::filesystem;
using namespace sk::soundcheck;

namespace {

// Each file against the WAV of the same family and name under `masters`.
int CompareAll(const std::vector<fs::path>& files, const fs::path& masters) {
  std::printf("%-28s %8s %8s %7s %4s %7s %8s %8s %6s\n", "file", "src loud", "loud d", "peak", "clip", "noise",
              "seam", "src seam", "seam n");
  int failures = 0;
  for (const fs::path& f : files) {
    const std::string name = f.parent_path().filename().string() + "/" + f.stem().string();
    const fs::path master = masters / f.parent_path().filename() / (f.stem().string() + ".wav");
    Signal decoded, source;
    std::string error;
    if (!ReadWav(f.string(), decoded, error) || !ReadWav(master.string(), source, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    const Comparison c = Compare(source, decoded);
    const int clipped = ClippedSamples(decoded);
    const float seam = SeamStep(decoded), sourceSeam = SeamStep(source);
    const bool good = std::fabs(c.loudnessDiff) <= 0.5f && clipped == 0 && c.lengthDiff == 0 &&
                      seam <= std::max(1.5f, 1.5f * sourceSeam) && c.seamNoiseDb <= 6;
    std::printf("%-28s %8.1f %+8.2f %7.2f %4d %7.1f %8.2f %8.2f %+6.1f%s\n", name.c_str(), Loudness(source),
                c.loudnessDiff, PeakDb(decoded), clipped, c.noiseDb, seam, sourceSeam, c.seamNoiseDb,
                good ? "" : (c.lengthDiff ? "  LENGTH DIFFERS" : "  NOT CLEAN"));
    failures += good ? 0 : 1;
  }
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundcheck <file.wav | folder>...\n");
    return 2;
  }
  std::vector<fs::path> files;
  bool detail = false;
  fs::path against;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--detail") {
      detail = true;
      continue;
    }
    if (std::string(argv[i]) == "--against" && i + 1 < argc) {
      against = argv[++i];
      continue;
    }
    fs::path p = argv[i];
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.path().extension() == ".wav" || e.path().extension() == ".ogg") files.push_back(e.path());
    } else {
      files.push_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  if (!against.empty()) return CompareAll(files, against);
  std::printf("%-28s %6s %7s %4s %7s %7s %7s", "file", "len s", "peak", "clip", "rms", "loud", "centre");
  for (int b = 0; b < kBandCount; ++b) std::printf(" %7s", BandName(b));
  std::printf(" %6s\n", "tail");
  std::map<std::string, std::string> seen;  // contents -> first file
  int failures = 0;
  for (const fs::path& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = f.parent_path().filename().string() + "/" + f.stem().string();
    auto [it, fresh] = seen.emplace(bytes, name);
    Signal s;
    std::string error;
    if (!ReadWav(f.string(), s, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    Report r = Analyse(s);
    std::printf("%-28s %6.2f %7.2f %4d %7.1f %7.1f %7.0f", name.c_str(), r.seconds, r.peakDb, r.clipped, r.rmsDb,
                r.loudness, r.centroidHz);
    for (float share : r.bandShare) std::printf(" %6.1f%%", share * 100);
    std::printf(" %6.1f%s\n", r.tailDb, fresh ? "" : ("  (copy of " + it->second + ")").c_str());
    if (detail) {
      std::printf("  octaves 63..8k Hz, dB:");
      for (float db : OctaveLevels(s)) std::printf(" %5.1f", db);
      std::printf("\n  pitch every 50 ms, Hz:");
      for (float hz : PitchTrack(s, 0.05f)) std::printf(" %3.0f", hz);
      std::printf("\n");
    }
  }
  return failures ? 1 : 0;
}
