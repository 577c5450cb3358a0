#pragma once
// LevelReplay: the level just played, kept in memory so that the score screen can show it again
// ("watch again"). An engine system, made before the first scene loads (Game makes it too).
//
// Recording: every scene the game enters starts a recording of the input it is played with
// (InputRecorder in the game's slot of Input) and a note of the state it starts from, taken
// between the scenes, after the old one's nodes are gone and before the new one's awake: the
// clocks, the random generator, the input devices, Game's data and the saves. A reload of the same
// scene (the zone restarting after a death) goes on with the same recording. When the game leaves a
// scene in which a mission ran, that recording is the level kept, with Game's data as the level
// left it. A state hash is stored every kHashInterval frames.
//
// Watching: Watch() loads the kept level; between the scenes the noted state is set back, the
// player's saves are set aside for an in-memory copy of the saves the level began with, and the
// recording feeds every frame's input and time (Engine::SetFrameSource). The player's own input
// only listens for a way out: Esc, pad B, or a tap or click on the skip bar. The level ends as it
// ended when played, into the score screen; skipping loads the score screen at once. Between the
// scenes that follow, the player's saves come back untouched, Game's data is set to what the
// level left, and the clocks go on from where the watch began. The score screen then knows the visit is a return (TakeReturn), so nothing is
// counted twice. A stored hash the playback does not meet is one log line naming the frame.
//
// Costs: one scene walk every kHashInterval frames, the recording's bytes (about 7 per quiet
// frame) and a copy of the saves per scene entered.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/handle.h"
#include "platform/input/input.h"
#include "platform/input/input_recording.h"
#include "platform/key_value_store.h"
#include "world/game.h"

namespace sk {

class UiWidget;

class LevelReplay final : public EngineSystem, public FrameSource, public LiveInputListener {
 public:
  static constexpr int kHashInterval = 60;
  static constexpr const char* kScoreScene = "ScoreScreen";
  static constexpr const char* kSkipBarTemplate = "Gui/WatchAgainBar";

  LevelReplay();
  ~LevelReplay() override;

  static LevelReplay& Of();  // the current engine's (made on first use)

  bool HasLevel() const { return kept_ != nullptr; }
  const std::string& LevelName() const;
  int64_t LevelFrames() const;  // frames of the kept level
  bool Watching() const { return phase_ != E_Phase::None; }
  int64_t FramesPlayed() const { return played_; }
  // Starts watching the kept level (false when none is kept or a watch runs).
  bool Watch();
  // Leaves the playback for the score screen (Esc, pad B, the skip bar).
  void Skip() { skipRequested_ = true; }
  // True once after a watch ended: the score screen shown next is a return to it.
  bool TakeReturn();
  // The first frame whose state hash the last playback did not meet (-1: all met).
  int64_t DivergedAt() const { return divergedAt_; }

  void BetweenScenes(const std::string& scene) override;
  void EndOfFrame() override;
  float BeginFrame(float hostDeltaTime) override;
  void OnLiveInput(const InputEvent& event) override;

 private:
  enum class E_Phase : uint8_t { None, Loading, Playing, Leaving };

  // The state a scene was entered with.
  struct Start {
    std::string scene;
    GameClock clock;
    uint64_t random = 0;
    std::unique_ptr<Input> input;
    bool hasGame = false;
    GameData game;
    std::vector<std::pair<std::string, KeyValueStore::Value>> store;
  };
  struct Kept {
    Start start;
    InputReplay replay;
    bool hasGame = false;
    GameData gameAtEnd;
  };

  void BeginRecording(Engine& engine, const std::string& scene);
  void KeepRecording(Engine& engine);
  void StartPlayback(Engine& engine);
  void EndPlayback(Engine& engine);
  void ShowSkipBar(Engine& engine);
  bool OnSkipBar(Vec2 position) const;

  std::unique_ptr<InputRecorder> recorder_;
  Start recording_;
  bool missionSeen_ = false;
  std::unique_ptr<Kept> kept_;

  E_Phase phase_ = E_Phase::None;
  std::unique_ptr<KeyValueStore> playerStore_;  // set aside while watching
  GameClock liveClock_;                          // the run's clocks when the watch began
  int64_t played_ = 0;
  int64_t divergedAt_ = -1;
  bool skipRequested_ = false;
  bool returning_ = false;
  int liveWidth_ = 0, liveHeight_ = 0;
  NodeHandle skipBar_;
  Handle<UiWidget> skipArea_;
};

}  // namespace sk
