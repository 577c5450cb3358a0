// Synthesises every sound of the game into <out>/<path>.wav (16-bit) and writes <out>/manifest.txt
// listing them. Run by the build; deterministic, so the output only changes with the recipes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "sounds.h"
#include "wav_writer.h"

using namespace soundgen;

namespace {

struct Entry {
  std::string path;
  std::function<Buffer(Rng&)> make;
};

std::vector<Entry> Catalogue() {
  std::vector<Entry> e;
  auto add = [&e](std::string path, std::function<Buffer(Rng&)> make) { e.push_back({std::move(path), std::move(make)}); };
  for (int i = 1; i <= 4; ++i) {
    add("Sfx/swish" + std::to_string(i), [i](Rng& r) { return Swish(r, 0.2f + 0.04f * i, 0.85f + 0.1f * i); });
    add("Sfx/hit" + std::to_string(i), [i](Rng& r) { return FleshHit(r, 0.9f + 0.1f * i); });
    add("Sfx/step" + std::to_string(i), [](Rng& r) { return Footstep(r, 1.0f); });
  }
  for (int i = 1; i <= 3; ++i) add("Sfx/clash" + std::to_string(i), [i](Rng& r) { return Clash(r, 0.85f + 0.15f * i); });
  for (int i = 1; i <= 2; ++i) add("Sfx/roll" + std::to_string(i), [](Rng& r) { return Roll(r); });
  add("Sfx/katana_on", [](Rng& r) { return WeaponDraw(r, false); });
  add("Sfx/katana_off", [](Rng& r) { return WeaponDraw(r, true); });
  add("Sfx/knockdown", [](Rng& r) { return BodyFall(r, 1.0f); });
  add("Sfx/body_fall", [](Rng& r) { return BodyFall(r, 1.3f); });
  add("Sfx/fatality", [](Rng& r) { return Fatality(r); });
  add("Sfx/bow_shot", [](Rng& r) { return BowShot(r); });
  add("Sfx/arrow_hit", [](Rng& r) { return ArrowImpact(r); });
  add("Sfx/lever", [](Rng& r) { return Lever(r); });
  add("Sfx/gate_open", [](Rng& r) { return Gate(r, true); });
  add("Sfx/gate_close", [](Rng& r) { return Gate(r, false); });
  add("Sfx/break_wood", [](Rng& r) { return WoodBreak(r); });
  add("Sfx/teleport", [](Rng& r) { return Teleport(r); });
  add("Sfx/dojo_start", [](Rng& r) { return Gong(r, 1.0f, false); });
  add("Sfx/dojo_end", [](Rng& r) { return Gong(r, 1.2f, true); });

  // Voices: attack shouts, effort grunts, pain, berserk roars, deaths and spawn calls.
  const VoiceDef shouts[] = {
      {0.32f, 170, 215, 150, E_Vowel::A, E_Vowel::A, 0.15f, 0, 0.04f, 0},
      {0.40f, 160, 235, 140, E_Vowel::E, E_Vowel::A, 0.12f, 0, 0.02f, 0},
      {0.28f, 185, 220, 170, E_Vowel::A, E_Vowel::O, 0.18f, 0.1f, 0.05f, 0},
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
  auto voices = [&](const char* name, const VoiceDef* defs, int count) {
    for (int i = 0; i < count; ++i) {
      VoiceDef d = defs[i];
      add(std::string("Voice/") + name + std::to_string(i + 1), [d](Rng& r) { return Voice(r, d); });
    }
  };
  voices("shout", shouts, 3);
  voices("grunt", grunts, 3);
  voices("pain", pains, 2);
  voices("death", deaths, 2);
  voices("roar", roars, 2);

  for (int i = 1; i <= 3; ++i) add("Ui/click" + std::to_string(i), [i](Rng& r) { return Click(r, 0.9f + 0.1f * i); });
  add("Ui/coin", [](Rng& r) { return Coin(r); });
  static const int health[] = {72, 76, 79, 84}, sword[] = {67, 74, 79, 86}, combo[] = {72, 74, 76, 79, 81, 84},
                   won[] = {72, 76, 79, 84, 88}, lost[] = {69, 65, 62};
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

  // Music: the default calm and action tracks of a level, a second pair, and plain names.
  SongDef calm1{72, 8, 50, false, 11, {0, 5, 3, 4}};
  SongDef calm2{66, 8, 52, false, 23, {0, 3, 5, 6}};
  SongDef action1{138, 16, 57, true, 7, {0, 0, 5, 6}};
  SongDef action2{146, 16, 55, true, 19, {0, 5, 3, 4}};
  // The plain names are the same loops as the level defaults: render each song once.
  static std::map<uint64_t, Buffer> rendered;
  auto song = [](SongDef d) {
    return [d](Rng&) {
      auto it = rendered.find(d.seed);
      if (it == rendered.end()) it = rendered.emplace(d.seed, Song(d)).first;
      return it->second;
    };
  };
  add("Music/ambi_quiet1", song(calm1));
  add("Music/ambi_quiet2", song(calm2));
  add("Music/action1", song(action1));
  add("Music/action2", song(action2));
  add("Music/calm", song(calm1));
  add("Music/action", song(action1));
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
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
    if (timing)
      std::printf("%-20s %6.1f ms\n", e.path.c_str(),
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::filesystem::path file = out / (e.path + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!WriteWav16(file.string(), b)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s %.3f s %s\n", e.path.c_str(), b.Size() / static_cast<double>(kRate),
                  b.stereo ? "stereo" : "mono");
    manifest += line;
  }
  std::FILE* f = std::fopen((out / "manifest.txt").string().c_str(), "w");
  if (!f) return 1;
  std::fputs(manifest.c_str(), f);
  return std::fclose(f) == 0 ? 0 : 1;
}
