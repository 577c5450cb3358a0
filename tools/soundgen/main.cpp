// Synthesises every sound of the game into <out>/<path>.wav (16-bit) and writes <out>/manifest.txt
// listing them; the music is encoded to <out>/<path>.ogg (Ogg Vorbis, what the game streams) and
// its source kept as <masters>/<path>.wav, the reference the sound tests and soundcheck compare the
// decoded tracks with (not installed). Run by the build; deterministic, so the output only
// changes with the recipes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sound_analysis.h"
#include "sounds.h"
#include "vorbis_encoder.h"
#include "wav_writer.h"

using namespace soundgen;

namespace {

// Every sound is levelled to a loudness (loudness units, as the soundcheck tool measures it) by
// its family, so the game's mix is set here: effects of a fight well over the music, hits over
// swings over steps, the calm tracks a quiet bed.
struct Entry {
  std::string path;
  float loudness;
  std::function<Buffer(Rng&)> make;
};

namespace level {
constexpr float kHit = -16, kClash = -16, kSwish = -20, kStep = -27, kRoll = -23, kBody = -19, kBlade = -21;
constexpr float kShout = -17, kGrunt = -20, kPain = -18, kDeath = -18, kRoar = -17;
constexpr float kWorld = -21, kUi = -22, kJingle = -20;
constexpr float kActionMusic = -27, kCalmMusic = -33;
// Highest sample of any sound: a full-scale peak would clip once dithered and resampled.
constexpr float kPeakCeiling = 0.84f;  // -1.5 dBFS
}  // namespace level

// Vorbis quality of the music (libvorbisenc's scale; -0.1 is its smallest). Chosen for size, since
// the web build's whole download is small: the tracks are synthesised, high-passed and hold almost
// nothing above 6 kHz, so at this setting a decoded track keeps its loudness within 0.1 dB of the
// source, its band shares within a point and its octaves within 1.5 dB (tools/soundcheck
// --against), in 520 KB for the four tracks against 19 MB of WAV (0.0 takes 780 KB, 0.2 1.2 MB,
// for waveform noise 1 and 4 dB lower, which these tracks do not need).
constexpr float kMusicQuality = -0.1f;

std::vector<Entry> Catalogue() {
  std::vector<Entry> e;
  float loudness = 0;  // the family being added
  auto add = [&e, &loudness](std::string path, std::function<Buffer(Rng&)> make) {
    e.push_back({std::move(path), loudness, std::move(make)});
  };
  // The file names are the game's; the order fixes each recipe's seed.
  for (int i = 1; i <= 4; ++i) {
    loudness = level::kSwish;
    add("Sfx/swish" + std::to_string(i), [i](Rng& r) { return Swish(r, 0.2f + 0.04f * i, 0.85f + 0.1f * i); });
    loudness = level::kHit;
    add("Sfx/hit" + std::to_string(i), [i](Rng& r) { return FleshHit(r, 0.9f + 0.1f * i); });
    loudness = level::kStep;
    add("Sfx/step" + std::to_string(i), [](Rng& r) { return Footstep(r, 1.0f); });
  }
  loudness = level::kClash;
  for (int i = 1; i <= 3; ++i) add("Sfx/clash" + std::to_string(i), [i](Rng& r) { return Clash(r, 0.85f + 0.15f * i); });
  loudness = level::kRoll;
  for (int i = 1; i <= 2; ++i) add("Sfx/roll" + std::to_string(i), [](Rng& r) { return Roll(r); });
  loudness = level::kBlade;
  add("Sfx/katana_on", [](Rng& r) { return WeaponDraw(r, false); });
  add("Sfx/katana_off", [](Rng& r) { return WeaponDraw(r, true); });
  loudness = level::kBody;
  add("Sfx/knockdown", [](Rng& r) { return BodyFall(r, 1.0f); });
  add("Sfx/body_fall", [](Rng& r) { return BodyFall(r, 1.3f); });
  loudness = level::kHit;
  add("Sfx/fatality", [](Rng& r) { return Fatality(r); });
  loudness = level::kWorld;
  add("Sfx/bow_shot", [](Rng& r) { return BowShot(r); });
  add("Sfx/arrow_hit", [](Rng& r) { return ArrowImpact(r); });
  add("Sfx/lever", [](Rng& r) { return Lever(r); });
  add("Sfx/gate_open", [](Rng& r) { return Gate(r, true); });
  add("Sfx/gate_close", [](Rng& r) { return Gate(r, false); });
  add("Sfx/break_wood", [](Rng& r) { return WoodBreak(r); });
  add("Sfx/teleport", [](Rng& r) { return Teleport(r); });
  loudness = level::kJingle;
  add("Sfx/dojo_start", [](Rng& r) { return Gong(r, 1.0f, false); });
  add("Sfx/dojo_end", [](Rng& r) { return Gong(r, 1.2f, true); });

  // Voices: attack shouts, effort grunts, pain, berserk roars, deaths and spawn calls.
  const VoiceDef shouts[] = {
      {0.32f, 170, 215, 150, E_Vowel::A, E_Vowel::A, 0.15f, 0, 0.04f, 0},                // "hah!"
      {0.40f, 160, 235, 140, E_Vowel::E, E_Vowel::A, 0.12f, 0, 0.02f, 0, 1.0f},          // "kye-ah!"
      {0.28f, 185, 220, 170, E_Vowel::A, E_Vowel::O, 0.18f, 0.1f, 0.05f, 0, 0.7f},       // "tah-o"
  };
  const VoiceDef grunts[] = {
      {0.18f, 120, 130, 95, E_Vowel::Uh, E_Vowel::Uh, 0.25f, 0.5f, 0.015f, 0},
      {0.22f, 110, 125, 90, E_Vowel::U, E_Vowel::Uh, 0.3f, 0.6f, 0.01f, 0},
      {0.16f, 135, 140, 110, E_Vowel::Uh, E_Vowel::O, 0.2f, 0.4f, 0.02f, 0},
  };
  const VoiceDef pains[] = {
      {0.30f, 200, 260, 150, E_Vowel::A, E_Vowel::U, 0.2f, 0.3f, 0.0f, 0.01f},
      {0.35f, 190, 240, 140, E_Vowel::E, E_Vowel::Uh, 0.22f, 0.35f, 0.0f, 0.01f},
  };
  const VoiceDef deaths[] = {
      {0.95f, 190, 210, 80, E_Vowel::A, E_Vowel::O, 0.25f, 0.4f, 0.03f, 0.02f},
      {0.80f, 170, 185, 75, E_Vowel::O, E_Vowel::U, 0.3f, 0.5f, 0.0f, 0.015f},
  };
  const VoiceDef roars[] = {
      {0.75f, 150, 190, 160, E_Vowel::A, E_Vowel::A, 0.2f, 0.7f, 0.05f, 0.02f},
      {0.85f, 140, 175, 130, E_Vowel::O, E_Vowel::A, 0.22f, 0.8f, 0.06f, 0.025f},
  };
  auto voices = [&](const char* name, const VoiceDef* defs, int count, float familyLoudness) {
    loudness = familyLoudness;
    for (int i = 0; i < count; ++i) {
      VoiceDef d = defs[i];
      add(std::string("Voice/") + name + std::to_string(i + 1), [d](Rng& r) { return Voice(r, d); });
    }
  };
  voices("shout", shouts, 3, level::kShout);
  voices("grunt", grunts, 3, level::kGrunt);
  voices("pain", pains, 2, level::kPain);
  voices("death", deaths, 2, level::kDeath);
  voices("roar", roars, 2, level::kRoar);

  loudness = level::kUi;

  for (int i = 1; i <= 3; ++i) add("Ui/click" + std::to_string(i), [i](Rng& r) { return Click(r, 0.9f + 0.1f * i); });
  add("Ui/coin", [](Rng& r) { return Coin(r); });
  static const int health[] = {72, 76, 79, 84}, sword[] = {67, 74, 79, 86}, combo[] = {72, 74, 76, 79, 81, 84},
                   won[] = {72, 76, 79, 84, 88}, lost[] = {69, 65, 62};
  loudness = level::kJingle;
  add("Ui/buy_health", [](Rng& r) { return Chime(r, health, 4, 0.07f, 0.35f); });
  add("Ui/buy_sword", [](Rng& r) {
    Buffer b = Chime(r, sword, 4, 0.06f, 0.4f);
    Buffer ring = WeaponDraw(r, false);
    for (int i = 0; i < ring.Size() && i < b.Size(); ++i) b.Add(i, ring.left[i] * 0.35f);
    Normalize(b, 0.7f);
    return b;
  });
  add("Ui/buy_combo", [](Rng& r) { return Chime(r, combo, 6, 0.045f, 0.3f); });
  add("Ui/reward_won", [](Rng& r) { return Chime(r, won, 5, 0.09f, 0.5f); });
  add("Ui/reward_lost", [](Rng& r) { return Chime(r, lost, 3, 0.16f, 0.45f); });

  // Music: the calm beds and action loops the levels name; each one its own composition.
  const SongDef calm1{72, 8, 50, false, 11, {0, 5, 3, 4}};
  const SongDef calm2{66, 8, 52, false, 23, {0, 3, 5, 6}};
  const SongDef action1{138, 16, 57, true, 7, {0, 0, 5, 6}};
  const SongDef action2{146, 16, 55, true, 19, {0, 5, 3, 4}};
  loudness = level::kCalmMusic;
  add("Music/ambi_quiet1", [calm1](Rng&) { return Song(calm1); });
  add("Music/ambi_quiet2", [calm2](Rng&) { return Song(calm2); });
  loudness = level::kActionMusic;
  add("Music/action1", [action1](Rng&) { return Song(action1); });
  add("Music/action2", [action2](Rng&) { return Song(action2); });
  return e;
}

float LoudnessOf(const Buffer& b) {
  sk::soundcheck::Signal s;
  s.rate = kRate;
  s.channels = b.stereo ? 2 : 1;
  s.samples.resize(b.left.size() * static_cast<size_t>(s.channels));
  for (size_t i = 0; i < b.left.size(); ++i) {
    s.samples[i * s.channels] = b.left[i];
    if (b.stereo) s.samples[i * 2 + 1] = b.right[i];
  }
  return sk::soundcheck::Loudness(s);
}

float PeakOf(const Buffer& b) {
  float peak = 1e-9f;
  for (float v : b.left) peak = std::fmax(peak, std::fabs(v));
  for (float v : b.right) peak = std::fmax(peak, std::fabs(v));
  return peak;
}

void Scale(Buffer& b, float gain) {
  for (float& v : b.left) v *= gain;
  for (float& v : b.right) v *= gain;
}

// Scales a finished sound to `loudness`. Transients that would then pass the ceiling are held
// by the limiter, up to kMaxLimitDb of gain reduction; beyond that the sound stays quieter than
// asked (false).
bool Level(Buffer& b, float loudness, float ceiling) {
  constexpr float kMaxLimitDb = 9;
  for (int round = 0; round < 3; ++round) {
    Scale(b, std::pow(10.0f, (loudness - LoudnessOf(b)) / 20));
    float over = PeakOf(b) / ceiling;
    if (over <= 1) return true;
    if (over > std::pow(10.0f, kMaxLimitDb / 20)) Scale(b, std::pow(10.0f, kMaxLimitDb / 20) / over);
    Limit(b, ceiling, 0.04f);
  }
  // The limiter's dips cost a little loudness each round; what is left is taken as it is.
  Scale(b, std::fmin(1.0f, ceiling / PeakOf(b)));
  return LoudnessOf(b) > loudness - 1;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) return false;
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && wrote;
}

bool WriteOgg(const std::filesystem::path& file, const Buffer& b) {
  const int channels = b.stereo ? 2 : 1;
  std::vector<float> interleaved(b.left.size() * static_cast<size_t>(channels));
  for (size_t i = 0; i < b.left.size(); ++i) {
    interleaved[i * channels] = b.left[i];
    if (b.stereo) interleaved[i * 2 + 1] = b.right[i];
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!sk::oggenc::EncodeVorbis(interleaved, channels, kRate, kMusicQuality, bytes, error)) {
    std::fprintf(stderr, "soundgen: %s: %s\n", file.string().c_str(), error.c_str());
    return false;
  }
  return WriteFile(file, bytes);
}

// The folder is this tool's own: a file this run did not write goes, so no stale sound (a WAV
// left from when a track was not yet encoded, say) is ever loaded or shipped.
void RemoveOthers(const std::filesystem::path& dir, const std::set<std::string>& written) {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto ext = it->path().extension();
    if ((ext == ".wav" || ext == ".ogg") && !written.count(it->path().lexically_normal().string()))
      stale.push_back(it->path());
  }
  for (const auto& f : stale) std::filesystem::remove(f, ec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen <output folder> <music masters folder>\n");
    return 2;
  }
  std::filesystem::path out = argv[1], masters = argv[2];
  std::set<std::string> written;
  std::vector<Entry> entries = Catalogue();
  std::string manifest;
  uint64_t seed = 1;
  const bool timing = std::getenv("SOUNDGEN_TIMING") != nullptr;
  for (const Entry& e : entries) {
    Rng r(seed++);
    auto start = std::chrono::steady_clock::now();
    Buffer b = e.make(r);
    bool loop = e.path.rfind("Music/", 0) == 0;
    Finish(b, loop);
    if (!Level(b, e.loudness, level::kPeakCeiling))
      std::printf("soundgen: %s is held at -1.5 dBFS, under its loudness %.0f\n", e.path.c_str(), e.loudness);
    if (timing)
      std::printf("%-20s %6.1f ms\n", e.path.c_str(),
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Music ships encoded, with its source beside the build for the comparisons; the rest as WAV.
    std::filesystem::path file = (loop ? masters : out) / (e.path + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!WriteWav16(file.string(), b)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
    written.insert(file.lexically_normal().string());
    if (loop) {
      std::filesystem::path ogg = out / (e.path + ".ogg");
      std::filesystem::create_directories(ogg.parent_path(), ec);
      if (!WriteOgg(ogg, b)) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", ogg.string().c_str());
        return 1;
      }
      written.insert(ogg.lexically_normal().string());
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s %.3f s %s\n", e.path.c_str(), b.Size() / static_cast<double>(kRate),
                  b.stereo ? "stereo" : "mono");
    manifest += line;
  }
  RemoveOthers(out, written);
  RemoveOthers(masters, written);
  std::FILE* f = std::fopen((out / "manifest.txt").string().c_str(), "w");
  if (!f) return 1;
  std::fputs(manifest.c_str(), f);
  return std::fclose(f) == 0 ? 0 : 1;
}
