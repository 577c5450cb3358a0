#pragma once
// One finger on the screen as the game sees it during a frame.
#include "platform/math3d.h"

namespace sk {

enum class E_TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = -1;       // small number, the lowest free while the finger is down
  E_TouchPhase phase = E_TouchPhase::Canceled;
  Vec2 position;           // pixels, origin bottom-left, y up
  Vec2 deltaPosition;      // moved since the last frame
};

}  // namespace sk
