#pragma once
// Recording and replaying a run from the command line (--record, --replay, --state-hash): the
// header of a new recording, the checks a replay must pass before it plays (its file, then the
// game data it was made on), the state hashes printed and compared every N frames, and the
// headless loop that plays a replay back.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "platform/input/input_recording.h"

namespace sk {

class AutoplayPilot;
class Engine;

// A fingerprint of the game data a run depends on: scenes, templates and clip libraries.
std::string ContentVersion(const std::string& contentDir);
// The same, worked out on a thread of its own (it reads every data file: a few milliseconds that
// a start need not wait for); at once when no thread can be had.
std::future<std::string> ContentVersionLater(const std::string& contentDir);

class ReplaySession {
 public:
  // Starts recording into `path` (saved by Finish); hashes every `hashInterval` frames if > 0.
  // A quiet recording (the last run kept in the data directory) says nothing when it is saved.
  // A valid `contentVersion` replaces the header's when the recording is saved.
  void Record(Engine& engine, const std::string& path, const ReplayHeader& header, bool quiet = false,
              std::future<std::string> contentVersion = {});
  // Reads and checks a replay file; false with a message for the player when it cannot be read.
  bool Open(const std::string& path, std::string& error);
  // Refuses a replay made on other game data (it would not play the same run).
  bool MatchesContent(const std::string& contentVersion, std::string& error) const;
  const ReplayHeader& Header() const { return replay_.Header(); }
  void PrintHashesEvery(int frames) { printInterval_ = frames; }

  // Before frame `frame` (0-based) runs: prints, stores or checks the hash of the state the
  // frames so far left. False once a replay has diverged from its recording.
  bool BeforeFrame(Engine& engine, int64_t frame);
  int64_t FrameCount() const { return replay_.FrameCount(); }
  // Feeds frame `frame` of the replay into the engine's input; returns its delta time.
  float FeedFrame(Engine& engine, int64_t frame) const;
  // Plays the whole replay headless; returns the exit code (0 played through and matched).
  int PlayHeadless(Engine& engine, AutoplayPilot* pilot);
  // After the last frame: the final hash check; saves a recording. The exit code (0 when fine).
  int Finish(Engine& engine, int64_t frames);

 private:
  bool CheckHash(Engine& engine, int64_t frames);

  std::unique_ptr<InputRecorder> recorder_;
  std::future<std::string> contentVersion_;
  std::string recordPath_;
  std::string replayPath_;
  bool quietRecording_ = false;
  InputReplay replay_;
  bool replaying_ = false;
  int hashInterval_ = 0;
  int printInterval_ = 0;
  int64_t matched_ = 0;
  int64_t divergedAt_ = -1;
};

}  // namespace sk
