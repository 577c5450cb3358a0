/*
 * Checks that sounds are found by path, decoded once and shared, and that bad ones give null with
 * a single log line. Each test writes small WAV files or JSON templates into its own temporary
 * tree, then asks LoadSound or the engine's template loader for them. The fixture's engine looks
 * in a source and a generated folder, so files have to be written before the first request for
 * them. The log capture lets a test tell a quiet success from a reported failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "audio_test_util.h"
#include "platform/audio/audio_components.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_cache.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// Source content and generated content folders of their own.
class SoundLoadingTest : public ::testing::Test {
 protected:
  SoundLoadingTest() {
    // Process id plus test name keeps test processes that run at the same time out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("sk-sounds-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "src/sounds/Music");
    std::filesystem::create_directories(dir / "gen/sounds/Sfx");
    std::filesystem::create_directories(dir / "src/templates");
    EngineConfig config;
    config.contentDir = (dir / "src").string();
    config.generatedDir = (dir / "gen").string();
    engine = std::make_unique<Engine>(config);
  }
  ~SoundLoadingTest() override {
    // The engine goes first, while the folders it was configured with still exist.
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& rel, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  void WriteText(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Declared before the engine, so it is already capturing when the constructor body builds the
  // engine.
  LogCapture log;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
};

TEST_F(SoundLoadingTest, PathsResolveInSourceThenGeneratedContent) {
  Write("src/sounds/Music/calm.wav", test::WavBytes({0.5f, -0.5f}, 1, 44100, 16));
  Write("gen/sounds/Sfx/hit.wav", test::WavBytes({0.25f, 0.25f}, 2, 48000, 16));
  const SoundClip* calm = LoadSound("Music/calm");
  ASSERT_TRUE(calm);
  EXPECT_EQ(calm->Frequency(), 44100);
  EXPECT_EQ(calm->Name(), "Music/calm");
  EXPECT_EQ(LoadSound("Music/calm"), calm);  // decoded once
  const SoundClip* hit = LoadSound("Sfx/hit");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Channels(), 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundLoadingTest, MissingOrBrokenSoundsAreNullAndReportedOnce) {
  // An Ogg stream begins with the bytes "OggS", so 64 sevens cannot be decoded although the file
  // exists.
  Write("src/sounds/Music/broken.ogg", std::vector<uint8_t>(64, 7));
  EXPECT_EQ(LoadSound("Music/nothing"), nullptr);
  EXPECT_EQ(LoadSound("Music/nothing"), nullptr);
  // The second request gives null again without a second line.
  EXPECT_EQ(log.Count("Music/nothing"), 1);
  EXPECT_EQ(LoadSound("Music/broken"), nullptr);
  EXPECT_EQ(log.Count("broken.ogg"), 1);
  EXPECT_EQ(LoadSound("../outside"), nullptr);
}

TEST_F(SoundLoadingTest, TemplatesNameClipsByPath) {
  // The templates below name component types as strings, so the types are registered before
  // Instantiate.
  RegisterAudioComponents();
  Write("src/sounds/Music/calm.wav", test::WavBytes({0.5f, -0.5f}, 1, 44100, 16));
  WriteText("src/templates/Box.json", R"({"name": "Box", "components": [
    {"type": "AudioSource", "clip": "Music/calm", "volume": 0.5, "loop": true, "group": "Music",
     "spatialBlend": 1, "minDistance": 2, "maxDistance": 30}]})");
  WriteText("src/templates/Quiet.json", R"({"name": "Quiet", "components": [
    {"type": "AudioSource", "clip": "Music/none"}, {"type": "AudioListener"}]})");
  WriteText("src/templates/Wrong.json", R"({"name": "Wrong", "components": [{"type": "AudioSource", "clip": 3}]})");
  SceneNode* box = engine->Res().Instantiate("Box");
  ASSERT_TRUE(box);
  auto* s = box->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  // Comparing pointers shows that the template and a direct load share one clip.
  EXPECT_EQ(s->clip, LoadSound("Music/calm"));
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->loop);
  EXPECT_EQ(s->group, E_AudioGroup::Music);
  EXPECT_FLOAT_EQ(s->minDistance, 2);
  // A missing sound loads as null; a number is a fault of the file.
  SceneNode* quiet = engine->Res().Instantiate("Quiet");
  ASSERT_TRUE(quiet);
  EXPECT_EQ(quiet->GetComponent<AudioSource>()->clip, nullptr);
  EXPECT_EQ(log.Count("Music/none"), 1);
  EXPECT_EQ(engine->Res().Instantiate("Wrong"), nullptr);
  // The log names the bad field by JSON pointer: first component, key "clip".
  EXPECT_TRUE(log.Contains("/components/0/clip"));
}

}  // namespace
}  // namespace sk
