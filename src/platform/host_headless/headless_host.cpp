#include "platform/host_headless/headless_host.h"

#include "platform/engine.h"

namespace sk {

HeadlessResult HeadlessHost::Run(Engine& engine, const HeadlessOptions& options,
                                 const std::function<void(Engine&, int64_t)>& beforeFrame) {
  HeadlessResult result;
  int64_t limit = options.frames >= 0 ? options.frames : (options.untilQuit ? INT64_MAX : options.safetyFrames);
  while (result.frames < limit && !engine.QuitRequested()) {
    if (beforeFrame) beforeFrame(engine, result.frames);
    engine.Tick(options.frameTime);
    ++result.frames;
  }
  result.quit = engine.QuitRequested();
  return result;
}

}  // namespace sk
