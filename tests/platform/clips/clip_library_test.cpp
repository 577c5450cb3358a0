// Clip library files: what loads, and bad files rejected whole with the file and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "clip_test_util.h"
#include "platform/clips/clip_components.h"
#include "platform/clips/clip_library.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace sk::test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own with a three-bone rig.
class ClipLibraryTest : public ::testing::Test {
 protected:
  ClipLibraryTest() {
    // The process id and test name make the folder unique, so parallel test processes do not
    // overwrite each other's libraries.
    dir = fs::temp_directory_path() / ("sk_clips_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "templates/Rig");
    fs::create_directories(dir / "clips");
    Write("templates/Rig/Mini.json",
          R"({"name": "Mini", "children": [{"name": "pelvis", "children": [{"name": "spine"}]},
                                            {"name": "thighL"}]})");
    EngineConfig config;
    config.contentDir = dir.string();
    // This folder is not created, so what the tests load comes from the content folder alone.
    config.generatedDir = (dir / "none").string();
    engine = std::make_unique<Engine>(config);
  }
  ~ClipLibraryTest() override {
    // The engine is destroyed before its content folder is removed.
    engine.reset();
    fs::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  LogCapture log;
  fs::path dir;
  std::unique_ptr<Engine> engine;
};

// The events are listed out of time order (0.5 before 0.1) so that the load has something to sort.
// An "ease" on a key shapes the segment that ends at that key, as the pelvis height check below
// relies on.
constexpr const char* kGood = R"({
  "rig": "Rig/Mini",
  "clips": [
    {"name": "idle", "length": 1.0, "wrap": "loop",
     "tracks": [
       {"path": "pelvis", "position": [{"t": 0, "value": [0, 0.9, 0]}, {"t": 1, "value": [0, 0.95, 0], "ease": "smooth"}]},
       {"path": "pelvis/spine", "rotation": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [10, 0, 0], "ease": "in"}]}
     ],
     "events": [{"t": 0.5, "message": "Step", "arg": 2}, {"t": 0.1, "message": "Breath", "arg": "in"}]},
    {"name": "death", "length": 0.8, "wrap": "clampForever", "tracks": []}
  ]
})";

TEST_F(ClipLibraryTest, GoodLibraryLoadsAndPlaysOnItsRig) {
  Write("clips/Mini.json", kGood);
  const ClipLibrary* lib = engine->System<ClipSystem>().Library("Mini");
  // The first log line is added to the failure text, because a rejected library explains itself
  // only in the log.
  ASSERT_NE(lib, nullptr) << (log.Lines().empty() ? "" : log.Lines()[0]);
  ASSERT_EQ(lib->Count(), 2);
  const Clip* idle = lib->Find("idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->wrapMode, E_WrapMode::Loop);
  ASSERT_EQ(idle->events.size(), 2u);
  EXPECT_EQ(NameOf(idle->events[0].message), "Breath") << "events are kept in time order";
  // After sorting, index 1 is "Step" at 0.5, whose numeric argument 2 arrives as a float.
  EXPECT_EQ(idle->events[1].Arg().kind, MessageArg::E_Kind::Float);
  EXPECT_EQ(lib->Find("death")->wrapMode, E_WrapMode::ClampForever);

  SceneNode* actor = engine->Res().Instantiate("Rig/Mini");
  ASSERT_NE(actor, nullptr);
  auto* player = actor->AddComponent<ClipPlayer>();
  player->AddLibrary(*lib);
  player->Play("idle");
  // One tick of 0.25 s in a 1 s segment. smoothstep(0.25) = 3 * 0.0625 - 2 * 0.015625 = 0.15625,
  // so the pelvis should stand at about 0.9078; linear easing would give 0.9125 and fail.
  engine->Tick(0.25f);
  // Smooth ease at a quarter of the segment: 0.9 + 0.05 * smoothstep(0.25).
  EXPECT_NEAR(actor->Find("pelvis")->LocalPosition().y, 0.9f + 0.05f * 0.15625f, 1e-4f);
  EXPECT_EQ(log.Lines().size(), 0u);
  // The same pointer comes back, so the player's reference to the library and a later lookup mean
  // the same object.
  EXPECT_EQ(engine->System<ClipSystem>().Library("Mini"), lib) << "loaded once";
}

// One faulty library text and the two parts of the log line that must point at the fault.
struct BadCase {
  const char* name;
  const char* text;
  const char* pointer;   // JSON pointer the error names
  const char* expected;  // a fragment of what was expected
};

// Reuses the folder, rig and engine of the fixture; each case gets a fresh engine, so no earlier
// rejection is remembered.
class BadLibraryTest : public ClipLibraryTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadLibraryTest, RejectedWithFileAndField) {
  const BadCase& c = GetParam();
  Write("clips/Bad.json", c.text);
  EXPECT_EQ(engine->System<ClipSystem>().Library("Bad"), nullptr);
  // Exactly one line: the loader reports one fault per file, and the checks below read only that
  // line.
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0];
  EXPECT_NE(line.find("clips/Bad.json"), std::string::npos) << line;
  // The "at " before and the colon after pin the whole pointer, so a report on "/clips/0" would
  // not pass for "/clips/0/wrap".
  EXPECT_NE(line.find(std::string("at ") + c.pointer + ":"), std::string::npos) << line;
  EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  EXPECT_EQ(engine->System<ClipSystem>().Library("Bad"), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u) << "a rejected file is not read again";
}

// Each text holds a single fault, and the pointer gives the index of the offending element. With
// keys at 0, 0.6 and 0.3 the error falls on key 2, the first one earlier than its predecessor.
// NegativeLength and DuplicateName put a valid clip first, which shows both that the index is
// counted properly and that one bad clip rejects the library. The case name becomes part of the
// test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadLibraryTest,
    ::testing::Values(
        BadCase{"BoneTheRigLacks",
                R"({"rig": "Rig/Mini", "clips": [{"name": "a", "length": 1, "tracks": [
                    {"path": "pelvis"}, {"path": "pelvis/tail", "rotation": []}]}]})",
                "/clips/0/tracks/1/path", "\"pelvis/tail\" is not one"},
        BadCase{"NegativeLength", R"({"clips": [{"name": "ok", "length": 1}, {"name": "a", "length": -0.5}]})",
                "/clips/1/length", "a length >= 0"},
        BadCase{"UnsortedRotationKeys",
                R"({"clips": [{"name": "a", "length": 1, "tracks": [{"path": "", "rotation": [
                    {"t": 0, "value": [0,0,0]}, {"t": 0.6, "value": [0,10,0]}, {"t": 0.3, "value": [0,20,0]}]}]}]})",
                "/clips/0/tracks/0/rotation/2/t", "keys sorted by time"},
        BadCase{"UnsortedPositionKeys",
                R"({"clips": [{"name": "a", "length": 1, "tracks": [{"path": "", "position": [
                    {"t": 0.5, "value": [0,0,0]}, {"t": 0.1, "value": [0,1,0]}]}]}]})",
                "/clips/0/tracks/0/position/1/t", "keys sorted by time"},
        BadCase{"KeyPastTheEnd",
                R"({"clips": [{"name": "a", "length": 1, "tracks": [{"path": "", "position": [
                    {"t": 1.5, "value": [0,0,0]}]}]}]})",
                "/clips/0/tracks/0/position/0/t", "within the clip's length"},
        BadCase{"EventPastTheEnd", R"({"clips": [{"name": "a", "length": 1, "events": [{"t": 2, "message": "Hit"}]}]})",
                "/clips/0/events/0/t", "within the clip's length"},
        BadCase{"UnknownWrapMode", R"({"clips": [{"name": "a", "length": 1, "wrap": "bounce"}]})", "/clips/0/wrap",
                "a wrap mode"},
        BadCase{"DuplicateName", R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
                "/clips/1/name", "not used before"},
        BadCase{"UnknownField", R"({"clips": [{"name": "a", "length": 1, "loop": true}]})", "/clips/0/loop",
                "a field of a clip"},
        BadCase{"MissingRig", R"({"rig": "Rig/Gone", "clips": []})", "/rig", "an existing rig template"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipLibraryTest, MissingLibraryIsOneLineAndNull) {
  EXPECT_EQ(engine->System<ClipSystem>().Library("Nowhere"), nullptr);
  // A file that does not exist is reported by library name, again in one line.
  EXPECT_EQ(log.Count("Nowhere"), 1);
}

TEST_F(ClipLibraryTest, PlayerLoadsItsLibrariesFromTemplateFields) {
  Write("clips/Mini.json", kGood);
  // "idle" appears in both libraries with different lengths, 1.0 and 2.0, so its length tells
  // which one won.
  Write("clips/Extra.json", R"({"clips": [{"name": "idle", "length": 2.0}, {"name": "wave", "length": 0.5}]})");
  // The actor takes its bones from the rig template and adds the player on top, so the clip paths
  // resolve against the same rig.
  Write("templates/Actor.json", R"({"name": "Actor", "template": "Rig/Mini", "components": [
      {"type": "ClipPlayer", "libraries": ["Mini", "Extra"], "clip": "idle", "wrapMode": "loop"}]})");
  // "ClipPlayer" in the template is only a string until the component types are registered, so
  // this comes before Instantiate.
  RegisterClipComponents();
  SceneNode* actor = engine->Res().Instantiate("Actor");
  ASSERT_NE(actor, nullptr) << (log.Lines().empty() ? "" : log.Lines()[0]);
  auto* player = actor->GetComponent<ClipPlayer>();
  ASSERT_NE(player, nullptr);
  // Mini gives idle and death, Extra gives idle and wave: four entries, three distinct names.
  EXPECT_EQ(player->ClipCount(), 3);
  EXPECT_FLOAT_EQ(player->ClipLength("idle"), 2.0f) << "a later library replaces a namesake";
  // Nothing here calls Play; running a frame is enough for the clip named in the template to
  // start.
  engine->Tick(0.1f);
  EXPECT_TRUE(player->IsPlaying("idle")) << "the default clip plays automatically";
}

}  // namespace
}  // namespace sk::test
