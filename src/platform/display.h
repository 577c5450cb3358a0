#pragma once
// What the game knows of its window and may ask of it: full screen. The host owns the window, so
// a request takes effect when the host next handles it (before the next frame's tick), and the
// host reports the state it reached, also for the player's own F11. The host remembers the state
// in the store under "DisplayFullScreen" (1 / 0), so the next start opens the same way. One per engine.
#include "platform/engine.h"

namespace sk {

class Display : public EngineSystem {
 public:
  static constexpr const char* kFullScreenKey = "DisplayFullScreen";

  static Display& Current();  // the current engine's (created on first use)

  bool FullScreen() const { return fullScreen_; }
  void RequestFullScreen(bool on) {
    requested_ = on;
    pending_ = true;
  }

  // Host side: takes the game's pending request, if any; reports what the window is.
  bool TakeRequest(bool& on) {
    if (!pending_) return false;
    pending_ = false;
    on = requested_;
    return true;
  }
  void Report(bool fullScreen) { fullScreen_ = fullScreen; }

 private:
  bool fullScreen_ = false;
  bool requested_ = false;
  bool pending_ = false;
};

}  // namespace sk
