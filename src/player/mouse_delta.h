#pragma once
// The engine's "Mouse X" / "Mouse Y" axes for the free-look camera scripts: how far the pointer
// moved since the last frame it was read, in tenths of a pixel (y up). The first read is zero.
#include "platform/input/input.h"
#include "platform/math3d.h"

namespace sk {

class MouseDelta {
 public:
  static constexpr float kPerPixel = 0.1f;
  Vec2 Read() {
    Vec2 now = Input::Current().MousePosition();
    Vec2 d = seen_ ? (now - last_) * kPerPixel : Vec2{};
    last_ = now;
    seen_ = true;
    return d;
  }

 private:
  Vec2 last_;
  bool seen_ = false;
};

}  // namespace sk
