#include <gtest/gtest.h>

#include <csignal>

#include "platform/engine.h"
#include "platform/host_headless/headless_host.h"
#include "platform/key_value_store.h"

namespace sk {
namespace {

// A stop signal ends the run after the frame in progress: that frame's writes are committed and
// the signal's previous handler is back afterwards.
TEST(HeadlessHost, StopSignalsEndTheRunAfterAWholeFrame) {
  for (int sig : {SIGTERM, SIGINT}) {
    Engine engine;
    engine.SetStore(std::make_unique<MemoryKeyValueStore>());
    HeadlessOptions o;
    o.frames = 100;
    HeadlessResult r = HeadlessHost().Run(engine, o, [sig](Engine& e, int64_t frame) {
      if (frame != 3) return;
      std::raise(sig);
      e.Store()->SetInt("written", 1);  // in the same frame, after the signal
    });
    EXPECT_TRUE(r.stopped) << sig;
    EXPECT_FALSE(r.quit);
    EXPECT_EQ(r.frames, 4) << sig;
    EXPECT_FALSE(engine.Store()->HasPendingWrites()) << "the frame's write was not committed";
    EXPECT_EQ(engine.Store()->GetInt("written", 0), 1);
    EXPECT_EQ(std::signal(sig, SIG_DFL), SIG_DFL) << "the run left its handler installed";
  }
}

}  // namespace
}  // namespace sk
