#pragma once
// One tracked finger: its id, the path it has drawn in screen pixels, its last phase and when it
// landed. Records are pooled (UnusedEvents) and reused, so tracking fingers does not allocate once
// the pool and the path vectors have grown. Main thread only.
#include <deque>
#include <vector>

#include "platform/input/touch.h"
#include "platform/math3d.h"

namespace sk {

class TouchEvent {
 public:
  int Id = -1;                 // finger id; -1 while the record lies in the pool
  std::vector<Vec2> Positions;  // one entry at creation and one per update
  E_TouchPhase CurrentPhase = E_TouchPhase::Canceled;
  float StartTime = 0;  // level time at creation

  // A record from the pool (or a new one) for a finger that has just landed.
  static TouchEvent* Create(const Touch& touch);
  void Update(const Touch& touch);
  // Back into the pool; the record must not be used afterwards.
  static void Return(TouchEvent* event);

  static int UnusedCount();

 private:
  static std::deque<TouchEvent*>& UnusedEvents();
};

}  // namespace sk
