// Mutation fuzzing of every loader that reads files from outside the program: scenes, the build
// list, templates, clip libraries, the pose files clipgen reads, sounds (WAV, and Ogg music
// streamed as the game plays it), images, replays and the save store. Each seed is mutated with a
// fixed random sequence (bit flips, bytes of syntax, cut and copied ranges, deep nesting, extreme
// numbers) and fed to the loader, which must neither crash nor trip a sanitizer, and must say why
// when it refuses a file. By default a short deterministic pass over the corpus (CI); with
// SK_FUZZ_SECONDS=<n> each target runs fresh random cases for n seconds (scripts/fuzz).
#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "library_writer.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_decoder.h"
#include "platform/clips/clip_library.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_recording.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/image.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/sqlite_key_value_store.h"
#include "pose_book.h"
#include "registration.h"
#include "vorbis_encoder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One to four edits drawn from what breaks parsers: flipped bits, syntax bytes, cut, copied and
// dropped ranges, a run of openers, numbers at the edges of every type.
std::string Mutate(std::string bytes, std::mt19937_64& random) {
  static const char* const kTokens[] = {"[", "]", "{", "}", "\"", ",", ":", "\\", "\\u0000", "1e999", "-1e999",
                                        "NaN", "-2147483649", "4294967296", "18446744073709551616", "null",
                                        "true", "\"\"", "0.0000000001", "-0", "\xff\xfe", "\xc3\x28"};
  auto pick = [&](size_t n) { return n ? static_cast<size_t>(random() % n) : 0; };
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    const size_t at = pick(bytes.size() + 1);
    switch (random() % 8) {
      case 0:
        if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<char>(1u << (random() % 8));
        break;
      case 1: bytes.insert(at, kTokens[pick(std::size(kTokens))]); break;
      case 2: bytes.erase(at, pick(64)); break;
      case 3: {
        const size_t from = pick(bytes.size()), len = pick(128);
        bytes.insert(at, bytes.substr(from, len));
        break;
      }
      case 4: bytes.resize(at); break;
      case 5: bytes.insert(at, std::string(1 + pick(400), "[{"[random() % 2])); break;
      case 6:
        if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<char>(random());
        break;
      default: {
        // A number in place of the next digit run.
        const size_t digit = bytes.find_first_of("0123456789", at);
        if (digit != std::string::npos) bytes.replace(digit, 1, kTokens[9 + pick(10)]);
        break;
      }
    }
  }
  return bytes;
}

// A scratch content folder whose scenes and templates are the fuzzed files; everything they name
// is looked up in the shipped content.
class LoaderFuzz : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAllComponents(); }
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sk-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "templates" / "Fuzz");
    Engine shipped;
    shippedContent_ = shipped.Res().ContentDir();
    generated_ = shipped.Res().GeneratedDir();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<Engine> MakeEngine() {
    EngineConfig config;
    config.contentDir = dir_.string();
    config.generatedDir = shippedContent_;
    auto engine = std::make_unique<Engine>(config);
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    return engine;
  }

  // The smallest file of a kind among the generated content (sounds and textures are generated).
  std::string Smallest(const char* kind, const char* ext) {
    std::string best;
    uintmax_t size = UINTMAX_MAX;
    for (const fs::path& root : {fs::path(generated_) / kind, fs::path(shippedContent_) / kind}) {
      if (!fs::exists(root)) continue;
      for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (f.is_regular_file() && f.path().extension() == ext && f.file_size() < size) {
          size = f.file_size();
          best = f.path().string();
        }
      }
    }
    return best;
  }

  // Runs `load` on mutations of `seed`; returns how many cases ran. The load returns the reason
  // it refused a case (empty when it took it).
  int Run(const char* target, const std::string& seed, const std::function<std::string(const std::string&)>& load,
          int ciCases = kCiCases) {
    // SK_FUZZ_CASE=<file> runs that one input (a kept failure) instead.
    if (const char* one = std::getenv("SK_FUZZ_CASE")) {
      LogCapture log;
      const std::string reason = load(ReadAll(one));
      for (const std::string& line : log.Lines()) std::printf("log: %s\n", line.c_str());
      std::printf("fuzz %s: one case, %s\n", target, reason.empty() ? "taken" : ("refused: " + reason).c_str());
      return 1;
    }
    const char* seconds = std::getenv("SK_FUZZ_SECONDS");
    const double budget = seconds ? std::atof(seconds) : 0;
    std::mt19937_64 random(budget > 0 ? std::random_device{}() : std::hash<std::string>{}(target));
    const auto start = std::chrono::steady_clock::now();
    int cases = 0, refused = 0;
    for (;; ++cases) {
      if (budget > 0 ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > budget
                     : cases >= ciCases)
        break;
      const std::string input = cases == 0 ? seed : Mutate(seed, random);
      LogCapture quiet;
      const std::string reason = load(input);
      if (!reason.empty()) ++refused;
      if (HasFailure()) {
        WriteAll(dir_.parent_path() / (std::string("sk-fuzz-failure-") + target), input);
        ADD_FAILURE() << target << ": case " << cases << " kept in /tmp/sk-fuzz-failure-" << target;
        break;
      }
    }
    std::printf("fuzz %-12s %7d cases, %7d refused with a reason\n", target, cases, refused);
    return cases;
  }

  static constexpr int kCiCases = 300;
  fs::path dir_;
  std::string shippedContent_, generated_;
};

std::string Corpus(const char* name) { return ReadAll(fs::path(SK_SOURCE_DIR) / "tests/fuzz/corpus" / name); }

TEST_F(LoaderFuzz, Scenes) {
  auto engine = MakeEngine();
  Run("scene", Corpus("scene.json"), [&](const std::string& bytes) -> std::string {
    WriteAll(dir_ / "scenes" / "fuzz.json", bytes);
    if (!engine->Scenes().LoadSceneNow("fuzz")) {
      EXPECT_NE(engine->Scenes().LastError().find("fuzz.json"), std::string::npos) << engine->Scenes().LastError();
      return engine->Scenes().LastError();
    }
    for (int i = 0; i < 2; ++i) engine->Tick(1.0f / 60);  // the components start on what they read
    return {};
  });
}

TEST_F(LoaderFuzz, BuildList) {
  Run("build list", Corpus("build_list.json"), [&](const std::string& bytes) -> std::string {
    WriteAll(dir_ / "scenes" / "build.json", bytes);
    auto engine = MakeEngine();  // the list is read when the engine starts
    return engine->Scenes().SceneCount() == 0 ? "empty" : "";
  }, kCiCases / 3);  // a whole engine per case
}

TEST_F(LoaderFuzz, Templates) {
  auto engine = MakeEngine();
  int serial = 0;
  Run("template", Corpus("template.json"), [&](const std::string& bytes) -> std::string {
    if (++serial % 1000 == 0) engine = MakeEngine();  // the engine keeps every template it read
    const std::string path = "Fuzz/T" + std::to_string(serial);  // templates are cached by path
    WriteAll(dir_ / "templates" / (path + ".json"), bytes);
    LogCapture log;
    SceneNode* node = engine->Res().Instantiate(path);
    if (!node) {
      EXPECT_FALSE(log.Lines().empty());
      if (!log.Lines().empty()) {
        EXPECT_NE(log.Lines()[0].find(path), std::string::npos) << log.Lines()[0];
      }
      return log.Lines().empty() ? "?" : log.Lines()[0];
    }
    engine->Destroy(node);
    engine->Tick(1.0f / 60);
    return {};
  });
}

TEST_F(LoaderFuzz, ClipLibraries) {
  Engine engine;
  Run("clips", Corpus("clip_library.json"), [&](const std::string& bytes) -> std::string {
    const fs::path file = dir_ / "clips.json";
    WriteAll(file, bytes);
    ClipLibrary library;
    std::string error;
    if (ClipSystem::LoadLibraryFile(file.string(), "Fuzz", library, error)) return {};
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    return error;
  });
}

// The build-time reader of content/poses: what it takes, clipgen writes as a library the game
// loads; what it refuses, it refuses naming the file.
TEST_F(LoaderFuzz, PoseFiles) {
  std::vector<clipgen::RigBone> rig;
  std::string rigError;
  ASSERT_TRUE(clipgen::ReadRig((fs::path(SK_SOURCE_DIR) / "content/templates/Rig/Humanoid.json").string(), rig,
                               rigError))
      << rigError;
  Engine engine;  // the game's clip loader reads what clipgen wrote
  const fs::path poses = dir_ / "poses", out = dir_ / "clips";
  fs::create_directories(poses);
  fs::create_directories(out);
  Run("poses", Corpus("poses.json"), [&](const std::string& bytes) -> std::string {
    const fs::path file = poses / "fuzz.json";
    WriteAll(file, bytes);
    clipgen::PoseBook book;
    std::string error;
    if (!book.ReadFolder(poses.string(), error)) {
      EXPECT_NE(error.find(file.string()), std::string::npos) << error;
      return error;
    }
    for (const clipgen::LibrarySpec& lib : book.Libraries()) {
      const fs::path written = out / (lib.name + ".json");
      if (!clipgen::WriteLibrary(lib, book, rig, "Rig/Humanoid", written.string(), error)) {
        EXPECT_FALSE(error.empty());
        return error;
      }
      ClipLibrary library;
      EXPECT_TRUE(ClipSystem::LoadLibraryFile(written.string(), lib.name, library, error)) << error;
      fs::remove(written);
    }
    return {};
  });
}

TEST_F(LoaderFuzz, Sounds) {
  const std::string seed = Smallest("sounds", ".wav");
  ASSERT_FALSE(seed.empty());
  Run("wav", ReadAll(seed), [&](const std::string& bytes) -> std::string {
    std::string error;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    auto clip = DecodeWav({data, bytes.size()}, "fuzz", error);
    auto probe = ProbeWav({data, std::min<size_t>(bytes.size(), 4096)}, bytes.size(), "fuzz", error);
    if (!clip) {
      EXPECT_FALSE(error.empty());
    }
    return clip ? std::string() : error;
  });
}

// Mutations mostly break a page's framing or checksum, which the loader's page check refuses; so
// every other case instead changes a few bytes of the seed in place and sets the checksums again,
// and the Vorbis decoder itself meets the damage.
void ResealOggPages(std::string& bytes) {
  for (size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1)) {
    if (at + 27 > bytes.size()) break;
    const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
    if (at + 27 + segments > bytes.size()) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(bytes[at + 27 + i]);
    if (at + 27 + segments + body > bytes.size()) break;
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(&bytes[at]);
    page.header_len = static_cast<long>(27 + segments);
    page.body = reinterpret_cast<unsigned char*>(&bytes[at + 27 + segments]);
    page.body_len = static_cast<long>(body);
    ogg_page_checksum_set(&page);
  }
}

TEST_F(LoaderFuzz, OggMusic) {
  // A short chord, encoded as the sound tool encodes the music.
  std::vector<float> samples(static_cast<size_t>(11025) * 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.06f * static_cast<float>(i));
  std::vector<uint8_t> encoded;
  std::string encodeError;
  ASSERT_TRUE(oggenc::EncodeVorbis(samples, 2, 22050, -0.1f, encoded, encodeError)) << encodeError;
  const fs::path file = dir_ / "fuzz.ogg";
  auto engine = MakeEngine();
  AudioMixer& mixer = engine->System<AudioMixer>();
  std::vector<float> out(512 * 2);
  int serial = 0;
  Run("ogg", std::string(encoded.begin(), encoded.end()), [&](const std::string& mutated) -> std::string {
    std::string bytes = mutated;
    if (++serial % 2 == 0) {
      std::mt19937_64 random(std::hash<std::string>{}(mutated));  // fresh in long runs, fixed in the pass
      bytes.assign(encoded.begin(), encoded.end());
      for (int edits = 1 + static_cast<int>(random() % 8); edits > 0; --edits)
        bytes[random() % bytes.size()] = static_cast<char>(random());
      ResealOggPages(bytes);
    }
    WriteAll(file, bytes);
    LogCapture log;
    auto probe = LoadSoundFile(file.string(), "Music/fuzz", E_SoundDecode::LengthOnly);
    auto clip = LoadSoundFile(file.string(), "Music/fuzz");
    EXPECT_EQ(!probe, !clip) << "the headless and the playing load disagree";
    if (!clip) {
      EXPECT_FALSE(log.Lines().empty());
      for (const std::string& line : log.Lines()) EXPECT_NE(line.find(file.string()), std::string::npos) << line;
      return log.Lines().empty() ? "?" : log.Lines()[0];
    }
    EXPECT_EQ(probe->Frames(), clip->Frames());
    // Played as the game plays music: looping, a lap and a half at the device's rate, then a frame
    // of the game (where damage met while playing is logged), then stopped before the clip goes.
    VoiceDef def;
    def.clip = clip.get();
    def.loop = true;
    const VoiceId voice = mixer.Play(def);
    const long long frames = static_cast<long long>(clip->Length() * 1.5 * mixer.SampleRate()) + 512;
    for (long long at = 0; at < std::min<long long>(frames, 48000 * 4); at += 512) mixer.Render(out.data(), 512);
    engine->Tick(1.0f / 60);
    mixer.Stop(voice);
    mixer.Render(out.data(), 512);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    for (const std::string& line : log.Lines()) EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    return {};
  });
}

TEST_F(LoaderFuzz, Images) {
  const std::string seed = Smallest("textures", ".png");
  ASSERT_FALSE(seed.empty());
  Run("png", ReadAll(seed), [&](const std::string& bytes) -> std::string {
    const fs::path file = dir_ / "fuzz.png";
    WriteAll(file, bytes);
    Image image;
    std::string error;
    if (LoadImageFile(file.string(), image, &error)) {
      EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
      return {};
    }
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    return error;
  });
}

TEST_F(LoaderFuzz, StoredValues) {
  // On a memory file system where there is one: save points sync, and syncs are the cost here.
  const fs::path storeDir = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / dir_.filename() : dir_ / "store";
  fs::create_directories(storeDir);
  struct Cleanup {
    fs::path dir;
    ~Cleanup() { fs::remove_all(dir); }
  } cleanup{storeDir};
  const std::string path = (storeDir / "steel-karma.db").string();
  {
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path);
    ASSERT_TRUE(r.store);
    r.store->SetInt("SinglePlayerMoney", 1200);
    r.store->SetFloat("MusicVolume", -12.5f);
    r.store->SetString("Language", "English");
    for (int i = 0; i < 60; ++i) r.store->SetString("key" + std::to_string(i), std::string(50, 'v'));
  }
  const std::string seed = ReadAll(path);
  Run("store", seed, [&](const std::string& bytes) -> std::string {
    for (const auto& f : fs::directory_iterator(storeDir))
      if (f.path().filename().string().rfind("steel-karma.db", 0) == 0) fs::remove(f.path());
    WriteAll(path, bytes);
    SqliteKeyValueStore::OpenResult r = SqliteKeyValueStore::Open(path);
    if (!r.store) {
      EXPECT_FALSE(r.message.empty());
      return r.message;
    }
    // Whatever survived reads back through the checked reads, and the store still takes a save.
    r.store->ReadInt("SinglePlayerMoney", 0, 0, 1 << 30);
    r.store->ReadFloat("MusicVolume", 0, -80, 0);
    r.store->ReadChoice("Language", "English", {"English", "Turkish"});
    r.store->SetInt("after", 1);
    r.store->RequestSavePoint();
    EXPECT_TRUE(r.store->Commit());
    return r.status == SqliteKeyValueStore::E_OpenStatus::Recovered ? r.movedAsideTo : std::string();
  });
}

TEST_F(LoaderFuzz, Replays) {
  ReplayHeader header;
  header.contentVersion = "fuzz";
  header.scene = "level01";
  header.hashInterval = 2;
  header.store = {{"SinglePlayerMoney", KeyValueStore::Value(300)}, {"Language", KeyValueStore::Value(std::string("English"))}};
  InputRecorder recorder(header);
  for (int frame = 1; frame <= 6; ++frame) {
    recorder.OnFeed(InputEvent::Key(static_cast<E_Scancode>(4 + frame), frame % 2 == 1));
    recorder.OnFeed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, frame, {0.25f * frame, 0.5f}));
    recorder.OnEndOfFrame(1.0f / 60);
    if (frame % 2 == 0) recorder.AddHash(frame, 0x1234u * static_cast<uint64_t>(frame));
  }
  const std::vector<uint8_t> recorded = recorder.Finish();
  Engine engine;
  Run("replay", std::string(recorded.begin(), recorded.end()), [&](const std::string& bytes) -> std::string {
    InputReplay replay;
    std::string error;
    if (!replay.Parse(std::vector<uint8_t>(bytes.begin(), bytes.end()), "fuzz.replay", error)) {
      EXPECT_NE(error.find("fuzz.replay"), std::string::npos) << error;
      return error;
    }
    for (int64_t f = 0; f < replay.FrameCount(); ++f) replay.FeedFrame(f, Input::Current());
    return {};
  });
}

}  // namespace
}  // namespace sk
