// The touch list: host fingers and the mouse mapped to small finger ids and per-frame phases.
#include "platform/input/input.h"

namespace sk {

Input::TrackedTouch* Input::FindLiveTouch(int64_t device) {
  for (int i = 0; i < touchCount_; ++i) {
    TrackedTouch& t = touches_[i];
    bool ending = t.touch.phase == E_TouchPhase::Ended || t.touch.phase == E_TouchPhase::Canceled ||
                  t.pendingEnd != E_TouchPhase::Began;
    if (t.device == device && !ending) return &t;
  }
  return nullptr;
}

void Input::FingerDown(int64_t device, Vec2 position) {
  if (FindLiveTouch(device)) {  // a repeated down: treat as a move
    FingerMove(device, position);
    return;
  }
  if (touchCount_ == kMaxTouches) return;  // more fingers than a phone reports; ignored
  auto taken = [this](int id) {
    for (int i = 0; i < touchCount_; ++i)
      if (touches_[i].touch.fingerId == id) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
  TrackedTouch& t = touches_[touchCount_++];
  t = TrackedTouch{};
  t.device = device;
  t.touch.fingerId = id;
  t.touch.phase = E_TouchPhase::Began;
  t.touch.position = position;
}

void Input::FingerMove(int64_t device, Vec2 position) {
  TrackedTouch* t = FindLiveTouch(device);
  if (!t) return;
  if (position == t->touch.position) return;
  t->touch.deltaPosition += position - t->touch.position;
  t->touch.position = position;
  if (t->touch.phase != E_TouchPhase::Began) t->touch.phase = E_TouchPhase::Moved;
}

void Input::FingerEnd(int64_t device, Vec2 position, E_TouchPhase phase) {
  TrackedTouch* t = FindLiveTouch(device);
  if (!t) return;
  t->touch.deltaPosition += position - t->touch.position;
  t->touch.position = position;
  // Landed this frame: keep Began so the press is seen, and end in the next frame.
  if (t->touch.phase == E_TouchPhase::Began) t->pendingEnd = phase;
  else t->touch.phase = phase;
}

void Input::CancelAllTouches() {
  for (int i = 0; i < touchCount_; ++i) {
    TrackedTouch& t = touches_[i];
    if (t.touch.phase == E_TouchPhase::Ended || t.touch.phase == E_TouchPhase::Canceled) continue;
    if (t.touch.phase == E_TouchPhase::Began) {
      if (t.pendingEnd == E_TouchPhase::Began) t.pendingEnd = E_TouchPhase::Canceled;
    } else {
      t.touch.phase = E_TouchPhase::Canceled;
    }
  }
}

}  // namespace sk
