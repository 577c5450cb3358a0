#include "player/touch_event.h"

#include "platform/game_time.h"

namespace sk {

std::deque<TouchEvent*>& TouchEvent::UnusedEvents() {
  // Records are never freed (the pool's contract). The list itself is never destroyed either, so
  // the pooled records stay reachable to the very end instead of looking leaked at exit.
  static auto* unused = new std::deque<TouchEvent*>();
  return *unused;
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
