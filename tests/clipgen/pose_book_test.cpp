// The pose files' reader refuses a damaged file with the file and the JSON pointer of the field,
// never with an exception or a crash (the fuzz pass mutates a seed; these are the named cases).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pose_book.h"

namespace clipgen {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. The process id in the name keeps test runs going on
// at the same time from reading or deleting each other's files.
class PoseBookFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sk-poses-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes `text` as the folder's only file and reads the folder into a new PoseBook, so nothing
  // carries over from the previous case. The temporary stream closes at the end of its statement,
  // which puts the text on disk before ReadFolder opens it.
  std::string Read(const std::string& text, bool& ok) {
    std::ofstream(dir_ / "p.json", std::ios::trunc) << text;
    PoseBook book;
    std::string error;
    ok = book.ReadFolder(dir_.string(), error);
    return error;
  }
  fs::path dir_;
};

TEST_F(PoseBookFiles, AFieldOfTheWrongKindIsNamedWithItsFile) {
  // An unfinished document, cut off inside its first clip. Each case that uses it adds the
  // remaining fields and closes the clip, the list and the document, so its errors start with
  // /clips/0.
  const std::string clip = R"({"library": "L", "clips": [{"name": "c", "length": 1, )";
  // `mustSay` is the JSON pointer and the start of the message, matched anywhere in the error.
  // Numbers in a pointer are list positions from 0: /clips/0/keys/0/ease is the first key of the
  // first clip.
  struct Case {
    std::string text, mustSay;
  } cases[] = {
      {R"({"poses": {"a": {"base": 3}}})", "/poses/a/base: expected a string"},
      {R"({"poses": {"a": {"mirror": ["b"]}}})", "/poses/a/mirror: expected a string"},
      {R"({"poses": ["a"]})", "/poses: expected an object"},
      {R"({"poses": {"a": 1}})", "/poses/a: expected a pose object"},
      {R"({"library": 7})", "/library: expected a string"},
      {R"({"library": "../up"})", "/library: expected a name of letters"},
      {R"({"library": "L", "include": "M"})", "/include: expected an array"},
      {R"({"library": "L", "clips": {"c": 1}})", "/clips: expected an array"},
      {clip + R"("wrap": 1, "keys": [{"t": 0, "pose": "a"}]}]})", "/clips/0/wrap: expected a string"},
      {clip + R"("wrap": "spin", "keys": [{"t": 0, "pose": "a"}]}]})", "/clips/0/wrap: expected once, loop"},
      {clip + R"("speed": "fast", "keys": [{"t": 0, "pose": "a"}]}]})", "/clips/0/speed: expected a number"},
      {clip + R"("speed": 0, "keys": [{"t": 0, "pose": "a"}]}]})", "/clips/0/speed: expected a speed > 0"},
      {clip + R"("keys": [{"t": 0, "pose": "a", "ease": "bounce"}]}]})", "/clips/0/keys/0/ease: expected linear"},
      {clip + R"("keys": [{"t": 0, "pose": "a"}], "events": {"t": 0}}]})", "/clips/0/events: expected an array"},
      {clip + R"("keys": [{"t": 0, "pose": "a"}], "events": [{"t": "0", "message": "m"}]}]})",
       "/clips/0/events/0/t: expected a number"},
      {clip + R"("keys": [{"t": 0, "pose": "a"}], "events": [{"t": 0, "message": "m", "arg": [1]}]}]})",
       "/clips/0/events/0/arg: expected a number or a string"},
      {clip + R"("strike": {"ready": "a", "windup": "b", "hit": 3, "follow": "d", "hitTime": 0.5}}]})",
       "/clips/0/strike/hit: expected a string"},
      {clip + R"("strike": {"ready": "a", "windup": "b", "hit": "c", "follow": "d", "hitTime": 0.5, "windupTime": "x"}}]})",
       "/clips/0/strike/windupTime: expected a number"},
      {std::string(100, '[') + std::string(100, ']'), "nest deeper than 64"},
  };
  // The last case has no field to point at: 100 nested lists exceed the limit of 64, and the error
  // must still name the file.
  for (const Case& c : cases) {
    bool ok = true;
    const std::string error = Read(c.text, ok);
    EXPECT_FALSE(ok) << c.text;
    EXPECT_NE(error.find((dir_ / "p.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.mustSay), std::string::npos) << c.text << "\n  said: " << error;
  }
}

// The counterpart to the refusals: a reader that turned everything down would pass the test above
// but fail here. The text uses many of the same fields with valid values, including a mirrored
// pose, a looping clip, an eased key and an event with a string argument.
TEST_F(PoseBookFiles, AGoodFileReadsWhole) {
  bool ok = false;
  const std::string error = Read(R"({"poses": {"a": {"bones": {"spine": [1, 2, 3]}}, "b": {"mirror": "a"}},
    "library": "L", "clips": [{"name": "c", "length": 1, "wrap": "loop", "speed": 2,
    "keys": [{"t": 0, "pose": "a"}, {"t": 0.5, "pose": "b", "ease": "smooth"}], "events": [{"t": 0.5, "message": "m", "arg": "x"}]}]})",
                                 ok);
  ASSERT_TRUE(ok) << error;
}

}  // namespace
}  // namespace clipgen
