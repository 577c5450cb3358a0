#include "platform/host_headless/headless_host.h"

#include <csignal>

#include "platform/engine.h"
#include "platform/render/render_world.h"

namespace sk {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// SIGINT and SIGTERM end the run after the frame in progress, so its writes are committed and the
// engine shuts down as usual; the previous handlers come back when the run ends.
class StopSignals {
 public:
  StopSignals() {
    g_stopSignal = 0;
    previousInt_ = std::signal(SIGINT, OnStopSignal);
    previousTerm_ = std::signal(SIGTERM, OnStopSignal);
  }
  ~StopSignals() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  bool Raised() const { return g_stopSignal != 0; }

 private:
  void (*previousInt_)(int) = SIG_DFL;
  void (*previousTerm_)(int) = SIG_DFL;
};

}  // namespace

HeadlessResult HeadlessHost::Run(Engine& engine, const HeadlessOptions& options,
                                 const std::function<void(Engine&, int64_t)>& beforeFrame) {
  HeadlessResult result;
  StopSignals signals;
  engine.System<RenderWorld>().SetDrawn(false);  // nothing here draws the views
  int64_t limit = options.frames >= 0 ? options.frames : (options.untilQuit ? INT64_MAX : options.safetyFrames);
  while (result.frames < limit && !engine.QuitRequested() && !signals.Raised()) {
    if (beforeFrame) beforeFrame(engine, result.frames);
    engine.Tick(options.frameTime);
    ++result.frames;
  }
  result.quit = engine.QuitRequested();
  result.stopped = signals.Raised();
  return result;
}

}  // namespace sk
