#pragma once
// The headless host: drives Engine::Tick with a fixed frame time, no window, no sound device.
// Tests, the autoplay pilot and benchmarks run the same game through it. A per-frame hook runs
// before each Tick (scripted input, the pilot, probes). SIGINT and SIGTERM end a run after the
// frame in progress, so the store keeps that frame's writes. Nothing draws, so the render world
// only works out what the game reads (RenderWorld::SetDrawn).
#include <cstdint>
#include <functional>

namespace sk {

class Engine;

struct HeadlessOptions {
  float frameTime = 1.0f / 60.0f;
  int64_t frames = -1;     // < 0: until quit (or the safety limit)
  bool untilQuit = false;  // run until the game asks to quit, however long
  int64_t safetyFrames = 60 * 60 * 60;  // an hour of game frames when no limit is given
};

struct HeadlessResult {
  int64_t frames = 0;
  bool quit = false;
  bool stopped = false;  // SIGINT or SIGTERM ended the run after a whole frame
};

class HeadlessHost {
 public:
  HeadlessResult Run(Engine& engine, const HeadlessOptions& options,
                     const std::function<void(Engine&, int64_t frame)>& beforeFrame = {});
};

}  // namespace sk
