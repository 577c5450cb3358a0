#include "player/touch_event.h"

#include "platform/game_time.h"

namespace sk {

std::deque<TouchEvent*>& TouchEvent::UnusedEvents() {
  // Records are never freed while the program runs (the pool's contract), hence the leak on exit.
  static std::deque<TouchEvent*> unused;
  return unused;
}

int TouchEvent::UnusedCount() { return static_cast<int>(UnusedEvents().size()); }

TouchEvent* TouchEvent::Create(const Touch& touch) {
  std::deque<TouchEvent*>& pool = UnusedEvents();
  TouchEvent* e = nullptr;
  if (pool.empty()) {
    e = new TouchEvent();
  } else {
    e = pool.front();
    pool.pop_front();
  }
  e->Id = touch.fingerId;
  e->CurrentPhase = E_TouchPhase::Began;
  e->StartTime = Time::TimeSinceLevelLoad();
  e->Positions.push_back(touch.position);
  return e;
}

void TouchEvent::Update(const Touch& touch) {
  CurrentPhase = touch.phase;
  Positions.push_back(touch.position);
}

void TouchEvent::Return(TouchEvent* event) {
  if (!event) return;
  event->Id = -1;
  event->Positions.clear();
  event->CurrentPhase = E_TouchPhase::Canceled;
  UnusedEvents().push_back(event);
}

}  // namespace sk
