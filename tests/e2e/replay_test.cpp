// A recorded run plays again as the same run: level01 with the pilot and a player's keys,
// recorded and replayed in a second engine, gives the same state hash every 500 frames; a
// replay made on other game data is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_recording.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/state_hash.h"
#include "player/autoplay_pilot.h"
#include "registration.h"
#include "replay_session.h"
#include "world/game.h"
#include "world/game_state_hash.h"

namespace sk::test {
namespace {

// Hashes fall on frames 500, 1000 and so on below kFrames: 19 of them for 10000 frames, 5 for
// 3000.
constexpr int kHashEvery = 500;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFrames = 3000;  // the same path, at a sanitizer's pace
#else
constexpr int kFrames = 10000;
#endif

// An engine with its own pilot and the hashes taken so far. Recording and replay are both built
// here, so they start alike apart from what the seed decides.
struct GameRun {
  std::unique_ptr<Engine> engine;
  AutoplayPilot pilot;
  std::vector<uint64_t> hashes;

  explicit GameRun(uint64_t seed) {
    RegisterAllComponents();
    InstallGameStateHash();
    EngineConfig config;
    config.seed = seed;
    engine = std::make_unique<Engine>(config);
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    engine->CreateNode("Game")->AddComponent<Game>();
  }
  // The hash is taken before the pilot acts and the engine ticks, so it describes the state left
  // by the frames before f. Frame 0 is skipped.
  void Frame(int64_t f, float dt) {
    if (f > 0 && f % kHashEvery == 0) hashes.push_back(StateHash(*engine));
    pilot.BeforeFrame(*engine, f);
    engine->Tick(dt);
  }
};

TEST(ReplayTest, Level01WithThePilotReplaysWithIdenticalHashes) {
  LogCapture quiet;
  ReplayHeader header;
  header.seed = 5;
  header.scene = "level01";
  header.flags = ReplayHeader::kAutoplay;
  std::vector<uint8_t> bytes;
  std::vector<uint64_t> recorded;
  {
    GameRun run(header.seed);
    InputRecorder rec(header);
    Input& input = run.engine->System<Input>();
    // Attached before the scene loads, so nothing from the first frame on is missed.
    input.SetRecorder(&rec);
    ASSERT_TRUE(run.engine->Scenes().LoadSceneNow(header.scene));
    for (int64_t f = 0; f < kFrames; ++f) {
      // A player's own keys on top of the pilot's thumbs: heavy attacks now and then.
      if (f % 97 == 0) input.Feed(InputEvent::Key(kScanK, true));
      // The key is held for three frames: down at 97, up at 100.
      if (f % 97 == 3) input.Feed(InputEvent::Key(kScanK, false));
      // Every seventh frame is longer, so the replay matches only if it takes the frame times from
      // the recording.
      run.Frame(f, f % 7 == 0 ? 1.0f / 45.0f : 1.0f / 60.0f);
    }
    recorded = run.hashes;
    // The recorder is destroyed before the engine at the end of this block, so the input must let
    // go of it first.
    input.SetRecorder(nullptr);
    bytes = rec.Finish();
  }
  InputReplay replay;
  std::string error;
  ASSERT_TRUE(replay.Parse(bytes, "level01.skr", error)) << error;
  ASSERT_EQ(replay.FrameCount(), kFrames);

  GameRun again(replay.Header().seed);
  ASSERT_TRUE(again.engine->Scenes().LoadSceneNow(replay.Header().scene));
  Input& input = again.engine->System<Input>();
  for (int64_t f = 0; f < replay.FrameCount(); ++f) {
    // The steps of Frame are written out because FeedFrame has to run after the hash and the
    // pilot; as an argument to Frame it would run before both.
    if (f > 0 && f % kHashEvery == 0) again.hashes.push_back(StateHash(*again.engine));
    again.pilot.BeforeFrame(*again.engine, f);
    again.engine->Tick(replay.FeedFrame(f, input));
  }
  ASSERT_EQ(again.hashes.size(), recorded.size());
  // Entry i was taken at frame (i + 1) * 500, so a mismatch at index 2 is reported as frame 1500.
  for (size_t i = 0; i < recorded.size(); ++i)
    ASSERT_EQ(again.hashes[i], recorded[i]) << "first divergence at frame " << (i + 1) * kHashEvery;
  // The run went somewhere: the hashes are not one frozen state.
  EXPECT_NE(recorded.front(), recorded.back());
}

TEST(ReplayTest, AReplayOfOtherGameDataIsRefused) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "sk-replay-content";
  // Clears what an interrupted earlier run may have left behind.
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "a.json") << "{\"nodes\": []}";
  std::string before = ContentVersion(dir.string());
  // One added space leaves the JSON's meaning unchanged, so the version must follow the file's
  // bytes. The temporary stream closes at the end of the statement, before the version is
  // computed.
  std::ofstream(dir / "scenes" / "a.json") << "{\"nodes\": [ ]}";
  std::string after = ContentVersion(dir.string());
  EXPECT_NE(before, after);

  ReplayHeader header;
  header.contentVersion = before;
  InputRecorder rec(header);
  rec.OnEndOfFrame(1.0f / 60.0f);
  std::string error;
  ASSERT_TRUE(rec.Save((dir / "old.skr").string(), error)) << error;
  ReplaySession session;
  ASSERT_TRUE(session.Open((dir / "old.skr").string(), error)) << error;
  // The same open session is asked twice, so only the version passed in can change the answer.
  EXPECT_TRUE(session.MatchesContent(before, error));
  EXPECT_FALSE(session.MatchesContent(after, error));
  EXPECT_NE(error.find("old.skr: recorded on other game data"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sk::test
