// Replay files: what is recorded comes back frame for frame, and a damaged, cut or foreign file
// is refused with a reason instead of playing something else.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_recording.h"

namespace sk {
namespace {

// The three store entries are a string, an int and a float, so a round trip covers each of these
// kinds. The hash interval of 2 matches the hash that ThreeFrames adds for frame 2.
ReplayHeader SomeHeader() {
  ReplayHeader h;
  h.contentVersion = "0123456789abcdef";
  h.seed = 77;
  h.width = 960;
  h.height = 540;
  h.flags = ReplayHeader::kAutoplay;
  h.scene = "level01";
  h.hashInterval = 2;
  h.store = {{"Language", KeyValueStore::Value(std::string("Turkce"))}, {"Money", KeyValueStore::Value(120)},
             {"MusicVolume", KeyValueStore::Value(-6.5f)}};
  return h;
}

// An event belongs to the frame closed by the next OnEndOfFrame: both presses go to frame 0, frame
// 1 has no events, and the key release goes to frame 2.
std::vector<uint8_t> ThreeFrames() {
  InputRecorder rec(SomeHeader());
  rec.OnFeed(InputEvent::Key(kScanJ, true));
  rec.OnFeed(InputEvent::MouseButton(InputEvent::kMouseLeft, true, {10, 20}));
  rec.OnEndOfFrame(1.0f / 60.0f);
  rec.OnEndOfFrame(0.02f);
  rec.AddHash(2, 0xfeedbeefcafef00dull);
  rec.OnFeed(InputEvent::Key(kScanJ, false));
  rec.OnEndOfFrame(0.25f);
  return rec.Finish();
}

TEST(InputRecordingTest, WhatIsRecordedComesBackFrameForFrame) {
  InputReplay replay;
  std::string error;
  ASSERT_TRUE(replay.Parse(ThreeFrames(), "run.skr", error)) << error;
  const ReplayHeader& h = replay.Header();
  EXPECT_EQ(h.contentVersion, "0123456789abcdef");
  EXPECT_EQ(h.seed, 77u);
  EXPECT_EQ(h.width, 960);
  EXPECT_EQ(h.height, 540);
  EXPECT_EQ(h.flags, ReplayHeader::kAutoplay);
  EXPECT_EQ(h.scene, "level01");
  ASSERT_EQ(h.store.size(), 3u);
  EXPECT_EQ(std::get<std::string>(h.store[0].second), "Turkce");
  EXPECT_EQ(std::get<int>(h.store[1].second), 120);
  EXPECT_EQ(std::get<float>(h.store[2].second), -6.5f);
  ASSERT_EQ(replay.FrameCount(), 3);

  Engine engine;
  Input& input = engine.System<Input>();
  // FeedFrame pushes the frame's events into the input and returns the recorded frame time, so one
  // call checks both halves.
  EXPECT_FLOAT_EQ(replay.FeedFrame(0, input), 1.0f / 60.0f);
  EXPECT_TRUE(input.KeyHeld(kScanJ));
  ASSERT_EQ(input.TouchCount(), 1);  // the mouse acts as a finger
  EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 20));
  // Frame 1 carries only its time. J stays held across it until frame 2 brings the release.
  EXPECT_FLOAT_EQ(replay.FeedFrame(1, input), 0.02f);
  EXPECT_FLOAT_EQ(replay.FeedFrame(2, input), 0.25f);
  EXPECT_FALSE(input.KeyHeld(kScanJ));

  uint64_t hash = 0;
  EXPECT_TRUE(replay.StoredHash(2, hash));
  EXPECT_EQ(hash, 0xfeedbeefcafef00dull);
  // A hash exists only for the frames it was added for; asking for another one answers false.
  EXPECT_FALSE(replay.StoredHash(1, hash));
}

TEST(InputRecordingTest, AnEngineRecordsTheEventsFedBeforeEachFrameEnds) {
  Engine engine;
  Input& input = engine.System<Input>();
  InputRecorder rec(SomeHeader());
  // From here Feed and Tick reach the recorder through the input; the test itself calls neither
  // OnFeed nor OnEndOfFrame.
  input.SetRecorder(&rec);
  input.Feed(InputEvent::Key(kScanK, true));
  engine.Tick(1.0f / 30.0f);
  engine.Tick(1.0f / 30.0f);
  // The recorder is declared after the engine and so is destroyed first. Detaching it leaves the
  // input no pointer to a dead object.
  input.SetRecorder(nullptr);
  InputReplay replay;
  std::string error;
  ASSERT_TRUE(replay.Parse(rec.Finish(), "run.skr", error)) << error;
  ASSERT_EQ(replay.FrameCount(), 2);
  // A second engine never saw the live key press, so a held K can only come from the replay.
  Engine other;
  EXPECT_FLOAT_EQ(replay.FeedFrame(0, other.System<Input>()), 1.0f / 30.0f);
  EXPECT_TRUE(other.System<Input>().KeyHeld(kScanK));
}

TEST(InputRecordingTest, DamagedCutOrForeignFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = ThreeFrames();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<uint8_t> flipped = good;
  // Changes one bit and keeps the length, so only a check of the content can notice it.
  flipped[flipped.size() / 2] ^= 0x40;
  // As long as the good file, so it is refused for what it holds and not for its size.
  std::vector<uint8_t> foreign(good.size(), 'x');
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<Case> cases = {
      {"empty", {}, "not a replay"},
      {"foreign", foreign, "not a replay"},
      {"cut in its header", std::vector<uint8_t>(good.begin(), good.begin() + 20), "truncated"},
      {"cut in its frames", std::vector<uint8_t>(good.begin(), good.end() - 30), "truncated"},
      {"cut before the checksum", std::vector<uint8_t>(good.begin(), good.end() - 4), "truncated"},
      {"one flipped byte", flipped, "damaged"},
      {"a byte after the end", trailing, "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputReplay replay;
    std::string error;
    EXPECT_FALSE(replay.Parse(c.bytes, "run.skr", error));
    EXPECT_NE(error.find("run.skr: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refused file must leave no frames behind, even when the cut comes after frames that could
    // still be read.
    EXPECT_EQ(replay.FrameCount(), 0);
  }
}

TEST(InputRecordingTest, AMissingFileNamesTheFile) {
  InputReplay replay;
  std::string error;
  EXPECT_FALSE(replay.Load("/nonexistent/run.skr", error));
  EXPECT_EQ(error, "/nonexistent/run.skr: cannot be read");
}

}  // namespace
}  // namespace sk
