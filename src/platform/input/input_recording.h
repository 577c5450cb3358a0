#pragma once
// A run's input, frame by frame, so the same run can be played again exactly. Everything a
// player gives the game reaches it through Input::Feed; with the seed, the window size (what a
// camera sees depends on its aspect) and each frame's unscaled delta time, a run is fully
// described. The file format is documented in docs/replay.md.
//
// InputRecorder, attached to Input, collects the events fed before each frame's end and closes
// a frame record at Input's EndOfFrame; state hashes may be added along the way. Its buffer is
// reserved up front, so recording allocates only when a long run outgrows it.
// InputReplay reads and checks a whole file before anything plays; a damaged, truncated or
// foreign file, or one made from other game data, is refused with an error naming the file and
// what is wrong. FeedFrame then gives Input one recorded frame's events and returns its time.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/key_value_store.h"

namespace sk {

class Input;

struct ReplayHeader {
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr uint32_t kAutoplay = 1u << 0;  // the autoplay pilot played
  static constexpr int kPilotSkillShift = 1;      // bits 1-2: the pilot's skill (0 perfect, 1 average, 2 poor)

  std::string contentVersion;  // of the game data the run was played on
  uint64_t seed = 1;
  int32_t width = 1280;
  int32_t height = 720;
  uint32_t flags = 0;
  std::string scene;  // the first scene
  int32_t hashInterval = 0;  // frames between stored state hashes (0: none)
  // The save store as the run found it: a replay plays on a copy of it, never on the player's.
  std::vector<std::pair<std::string, KeyValueStore::Value>> store;
};

class InputRecorder {
 public:
  // `reserveBytes` up front (the default holds about an hour of quiet frames).
  explicit InputRecorder(const ReplayHeader& header, size_t reserveBytes = size_t{1} << 20);

  void OnFeed(const InputEvent& event);
  // Closes the frame: the events fed since the last call, and its unscaled delta time.
  void OnEndOfFrame(float unscaledDeltaTime);
  // A state hash taken after `frame` frames (1 for the first).
  void AddHash(int64_t frame, uint64_t hash);
  int64_t Frames() const { return frames_; }
  // The header's game data fingerprint, when it was worked out after recording began.
  void SetContentVersion(std::string version) { header_.contentVersion = std::move(version); }

  // The whole file as bytes (header, frames, hashes, end mark).
  std::vector<uint8_t> Finish() const;
  bool Save(const std::string& path, std::string& error) const;

 private:
  std::vector<uint8_t> body_;
  std::vector<InputEvent> pending_;
  ReplayHeader header_;
  int64_t frames_ = 0;
};

class InputReplay {
 public:
  bool Load(const std::string& path, std::string& error);
  // The same checks on bytes; `name` stands for the file in errors.
  bool Parse(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error);

  const ReplayHeader& Header() const { return header_; }
  int64_t FrameCount() const { return static_cast<int64_t>(frames_.size()); }
  // Feeds frame `index` (0-based) into input and returns its unscaled delta time. `inGame`: a
  // playback inside the running game, whose events act past the recorders and the live listener.
  float FeedFrame(int64_t index, Input& input, bool inGame = false) const;
  // The hash stored for the state after `frame` frames, if any.
  bool StoredHash(int64_t frame, uint64_t& hash) const;

 private:
  struct Frame {
    float deltaTime;
    uint32_t firstEvent;
    uint32_t eventCount;
  };
  struct HashRecord {
    int64_t frame;
    uint64_t hash;
  };
  ReplayHeader header_;
  std::vector<Frame> frames_;
  std::vector<InputEvent> events_;
  std::vector<HashRecord> hashes_;
};

}  // namespace sk
