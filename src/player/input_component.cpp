/*
 * Routes a frame's first touch by its phase: a landing creates a TouchEvent, later phases find it
 * by finger id, and the lift returns it. Receivers are called inside Dispatch, before the record
 * is returned.
 */
#include "player/input_component.h"

#include <algorithm>

#include "platform/input/input.h"
#include "player/input_interface.h"
#include "world/scene_singletons.h"
#include "player/touch_event.h"

namespace sk {

namespace {
InputComponent* s_instance = nullptr;
void ClearInstance() { s_instance = nullptr; }
}  // namespace

InputComponent* InputComponent::Instance() { return s_instance; }

void InputComponent::Awake() {
  s_instance = this;
  RegisterSceneSingleton(&ClearInstance);
}

void InputComponent::OnDestroy() {
  for (TouchEvent* e : TouchEvents) TouchEvent::Return(e);
  TouchEvents.clear();
  // A newer component may have taken the slot in its Awake; it keeps it.
  if (s_instance == this) s_instance = nullptr;
}

void InputComponent::AddReceiver(InputInterface* receiver) {
  if (receiver) Receivers.push_back(receiver);
}

void InputComponent::Update() {
  Input& in = Input::Current();
  const int n = in.TouchCount();
  if (n == 0) return;
  Touch first = in.GetTouch(0);
  Dispatch(&first, 1);
}

TouchEvent* InputComponent::Find(int fingerId) const {
  for (TouchEvent* e : TouchEvents)
    if (e->Id == fingerId) return e;
  return nullptr;
}

void InputComponent::Send(TouchEvent& event) {
  // Receivers must not call AddReceiver from ReceiveInput: push_back may reallocate the vector
  // this loop walks.
  for (InputInterface* r : Receivers) r->ReceiveInput(event);
}

void InputComponent::Dispatch(const Touch* touches, int count) {
  if (!touches || count <= 0) return;
  const Touch& t = touches[0];
  switch (t.phase) {
    case E_TouchPhase::Began: {
      // A fifth finger gets no record, so its later moves and lift find nothing and are dropped
      // too.
      if (static_cast<int>(TouchEvents.size()) >= MaxTouches) return;
      TouchEvent* e = TouchEvent::Create(t);
      TouchEvents.push_back(e);
      Send(*e);
      return;
    }
    case E_TouchPhase::Moved:
    case E_TouchPhase::Stationary:
      if (TouchEvent* e = Find(t.fingerId)) {
        e->Update(t);
        Send(*e);
      }
      return;
    case E_TouchPhase::Ended:
    case E_TouchPhase::Canceled:
      if (TouchEvent* e = Find(t.fingerId)) {
        e->Update(t);
        Send(*e);
        // Leaves the list before it is returned, so the list holds no returned record.
        TouchEvents.erase(std::find(TouchEvents.begin(), TouchEvents.end(), e));
        TouchEvent::Return(e);
      }
      return;
  }
}

}  // namespace sk
