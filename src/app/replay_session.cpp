/*
 * Fingerprints the game data, records a run's input, and replays a recording while comparing state
 * hashes. Record attaches a recorder to the engine's Input; Open loads a replay, which
 * MatchesContent can then hold against the present data. Around the frames, BeforeFrame comes
 * before each tick and Finish once after the last; PlayHeadless is such a loop. Both go through
 * CheckHash, and the first mismatch sets divergedAt_, which stops further checks and decides the
 * exit code.
 */
#include "replay_session.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/state_hash.h"
#include "player/autoplay_pilot.h"
#include "world/level_replay.h"

namespace sk {

std::string ContentVersion(const std::string& contentDir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that is absent sets ec and ends its loop at once, so it simply adds nothing to the
  // fingerprint.
  for (const char* kind : {"scenes", "templates", "clips"}) {
    fs::path root = fs::path(contentDir) / kind;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory order is unspecified, and the hash depends on order; sorting gives equal data an
  // equal fingerprint.
  std::sort(files.begin(), files.end());
  StateHasher h;
  std::vector<char> bytes;  // one buffer for every file
  for (const fs::path& f : files) {
    // The relative path is hashed with the contents, so moving the whole data folder changes
    // nothing but renaming a file does.
    const std::string rel = fs::relative(f, contentDir, ec).generic_string();
    h.AddBytes(rel.data(), rel.size());
    std::ifstream in(f, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    // The file was opened at its end, so tellg gives its size, or -1 if it could not be opened.
    // Such a file, like an empty one, counts by its name alone.
    if (size <= 0) continue;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    h.AddBytes(bytes.data(), static_cast<size_t>(in.gcount()));
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, h.Value());
  return text;
}

std::future<std::string> ContentVersionLater(const std::string& contentDir) {
  try {
    // std::async copies contentDir for the thread, so the caller's string may go away before the
    // work is done.
    return std::async(std::launch::async, ContentVersion, contentDir);
  } catch (const std::system_error&) {
    // No thread could be started: the work is done here and handed over as a ready future, so
    // callers treat both cases alike.
    std::promise<std::string> now;
    now.set_value(ContentVersion(contentDir));
    return now.get_future();
  }
}

void ReplaySession::Record(Engine& engine, const std::string& path, const ReplayHeader& header, bool quiet,
                           std::future<std::string> contentVersion) {
  recorder_ = std::make_unique<InputRecorder>(header);
  contentVersion_ = std::move(contentVersion);
  quietRecording_ = quiet;
  recordPath_ = path;
  hashInterval_ = header.hashInterval;
  engine.System<Input>().SetRecorder(recorder_.get());
}

bool ReplaySession::Open(const std::string& path, std::string& error) {
  if (!replay_.Load(path, error)) return false;
  replayPath_ = path;
  replaying_ = true;
  hashInterval_ = replay_.Header().hashInterval;
  return true;
}

bool ReplaySession::MatchesContent(const std::string& contentVersion, std::string& error) const {
  if (replay_.Header().contentVersion == contentVersion) return true;
  error = replayPath_ + ": recorded on other game data (content " + replay_.Header().contentVersion +
          ", this game has " + contentVersion + "); it would not play the same run";
  return false;
}

// Here frames counts the frames already run. With a print interval of 50 and a hash interval of
// 60, frame 150 is only printed, 180 only stored, and 300 does both from one hash. Comparing
// depends on whether the replay holds a hash for that frame, not on the intervals.
bool ReplaySession::CheckHash(Engine& engine, int64_t frames) {
  bool print = printInterval_ > 0 && frames % printInterval_ == 0;
  bool keep = hashInterval_ > 0 && frames % hashInterval_ == 0;
  uint64_t stored = 0;
  bool compare = replaying_ && replay_.StoredHash(frames, stored);
  if (!print && !keep && !compare) return true;
  uint64_t hash = StateHash(engine);
  if (print) std::printf("state-hash frame %" PRId64 ": %016" PRIx64 "\n", frames, hash);
  if (keep && recorder_) recorder_->AddHash(frames, hash);
  if (compare) {
    if (hash != stored) {
      divergedAt_ = frames;
      std::fprintf(stderr, "steel-karma: replay diverges at frame %" PRId64 " (recorded state %016" PRIx64
                   ", replayed %016" PRIx64 ")\n", frames, stored, hash);
      return false;
    }
    ++matched_;
  }
  return true;
}

bool ReplaySession::BeforeFrame(Engine& engine, int64_t frame) {
  // Before frame 0 nothing has run, so there is nothing to hash. After a divergence this keeps
  // returning false without a second message.
  if (frame == 0 || divergedAt_ >= 0) return divergedAt_ < 0;
  return CheckHash(engine, frame);
}

float ReplaySession::FeedFrame(Engine& engine, int64_t frame) const {
  return replay_.FeedFrame(frame, engine.System<Input>());
}

int ReplaySession::PlayHeadless(Engine& engine, AutoplayPilot* pilot) {
  Input& input = engine.System<Input>();
  RenderWorld& world = engine.System<RenderWorld>();
  world.SetTargetSize(replay_.Header().width, replay_.Header().height);
  int64_t frames = replay_.FrameCount();
  int64_t ran = 0;
  int width = input.ScreenWidth(), height = input.ScreenHeight();
  for (; ran < frames && !engine.QuitRequested(); ++ran) {
    if (!BeforeFrame(engine, ran)) break;
    // The order of the window's loop: the pilot, then the frame's events, then the tick.
    if (pilot && !LevelReplay::Of().Watching()) pilot->BeforeFrame(engine, ran);
    float dt = replay_.FeedFrame(ran, input);
    // A window's size reaches the game as an input event; the drawing size follows it.
    if (input.ScreenWidth() != width || input.ScreenHeight() != height) {
      width = input.ScreenWidth();
      height = input.ScreenHeight();
      world.SetTargetSize(width, height);
    }
    engine.Tick(dt);
  }
  // ran counts the ticks done, so it is smaller than the replay's length after an early quit or a
  // divergence.
  return Finish(engine, ran);
}

int ReplaySession::Finish(Engine& engine, int64_t frames) {
  // BeforeFrame sees only the state before each frame, so the state after the last one is checked
  // here: with 600 frames and a hash every 60, the loop covers 60 to 540 and this call 600.
  if (divergedAt_ < 0 && frames > 0) CheckHash(engine, frames);
  if (recorder_) {
    // Input holds a plain pointer to the recorder this session owns, so it is detached before the
    // recording is saved.
    engine.System<Input>().SetRecorder(nullptr);
    // get waits for the fingerprint's thread if it is still running. Without a valid future the
    // header keeps the version it was given.
    if (contentVersion_.valid()) recorder_->SetContentVersion(contentVersion_.get());
    std::string error;
    if (!recorder_->Save(recordPath_, error)) {
      std::fprintf(stderr, "steel-karma: %s\n", error.c_str());
      if (!quietRecording_) return 1;  // the kept last run is a courtesy, never a failure
    }
    if (!quietRecording_)
      std::fprintf(stderr, "steel-karma: recorded %" PRId64 " frames into %s\n", recorder_->Frames(), recordPath_.c_str());
  }
  if (!replaying_) return 0;
  // A diverged replay returns 3, apart from the 1 of a recording that could not be saved.
  if (divergedAt_ >= 0) return 3;
  std::fprintf(stderr, "steel-karma: replayed %" PRId64 " of %" PRId64 " frames; %" PRId64 " state hashes matched\n",
               frames, replay_.FrameCount(), matched_);
  return 0;
}

}  // namespace sk
