/*
 * Turns device events into the per-frame state the game reads. Feed passes an event to the
 * recorders, then either to the playback listener or to Apply, which updates keys, pads, mouse and
 * touches. RefreshButtons derives the virtual buttons' held state and edges from the devices, the
 * on-screen controls and the bindings, while axes are worked out when GetAxis is called.
 * EndOfFrame has to run after the game has read its input, since it clears the edges and moves
 * touches to their next phase.
 */
#include "platform/input/input.h"

#include <cmath>

#include "platform/game_time.h"
#include "platform/input/input_recording.h"
#include "platform/log.h"

namespace sk {

Input::Input() : bindings_(InputBindings::Defaults()) {}

Input& Input::Current() {
  static Input fallback;  // no engine: a quiet, empty state
  Engine* e = Engine::Current();
  return e ? e->System<Input>() : fallback;
}

void Input::Feed(const InputEvent& e) {
  // Recorders get the event as it came, before Apply drops bad codes or clamps values.
  // FeedRecorded calls Apply directly, so replayed events are not recorded again.
  for (InputRecorder* r : recorders_)
    if (r) r->OnFeed(e);
  if (live_) {
    live_->OnLiveInput(e);
    return;
  }
  Apply(e);
}

void Input::CopyStateFrom(const Input& saved) {
  // The assignment below overwrites every member, so the pointers that must stay with this object
  // are set aside first.
  InputRecorder* const recorders[2] = {recorders_[0], recorders_[1]};
  LiveInputListener* const live = live_;
  *this = saved;
  recorders_[0] = recorders[0];
  recorders_[1] = recorders[1];
  live_ = live;
}

void Input::ReleaseAll() {
  for (bool& k : keys_) k = false;
  for (Pad& p : pads_) p = Pad{};
  for (bool& b : virtualButtons_) b = false;
  for (float& a : virtualAxes_) a = 0;
  mouseDown_ = false;
  CancelAllTouches();
  RefreshButtons();
}

void Input::Apply(const InputEvent& e) {
  using K = InputEvent::E_Kind;
  switch (e.kind) {
    case K::KeyDown: lastDevice_ = E_InputDevice::Keyboard; break;
    case K::PadButtonDown: lastDevice_ = E_InputDevice::Pad; break;
    case K::PadAxis:
      if (std::fabs(e.value) > kStickDeadZone) lastDevice_ = E_InputDevice::Pad;
      break;
    case K::FingerDown:
    case K::MouseButtonDown: lastDevice_ = E_InputDevice::Touch; break;
    default: break;
  }
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      if (e.code <= 0 || e.code >= kScancodeCount) return;
      // A repeated KeyDown for a held key is not a new press, so the old keys_ value has to be
      // tested before it is overwritten below.
      if (e.kind == K::KeyDown && !keys_[e.code]) {
        lastKey_ = static_cast<E_Scancode>(e.code);
        keysPressed_[e.code] = true;
        ++pressedCount_;
      }
      keys_[e.code] = e.kind == K::KeyDown;
      RefreshButtons();
      return;
    case K::PadButtonDown:
    case K::PadButtonUp: {
      if (e.code < 0 || e.code >= kPadButtonCount) return;
      Pad* pad = FindPad(e.device, true);
      if (!pad) return;
      if (e.kind == K::PadButtonDown && !pad->buttons[e.code]) {
        lastPad_ = static_cast<E_PadButton>(e.code);
        padPressed_[e.code] = true;
        ++pressedCount_;
      }
      pad->buttons[e.code] = e.kind == K::PadButtonDown;
      RefreshButtons();
      return;
    }
    case K::PadAxis: {
      if (e.code < 0 || e.code >= kPadAxisCount) return;
      if (Pad* pad = FindPad(e.device, true)) pad->axes[e.code] = std::isfinite(e.value) ? Clamp(e.value, -1.0f, 1.0f) : 0.0f;
      return;
    }
    case K::PadRemoved:
      if (Pad* pad = FindPad(e.device, false)) {
        *pad = Pad{};
        interrupted_ = true;  // the player's pad went away mid-game
      }
      RefreshButtons();
      return;
    case K::FingerDown: FingerDown(e.device, e.position); return;
    case K::FingerMove: FingerMove(e.device, e.position); return;
    case K::FingerUp: FingerEnd(e.device, e.position, E_TouchPhase::Ended); return;
    case K::FingerCancel: FingerEnd(e.device, e.position, E_TouchPhase::Canceled); return;
    case K::MouseButtonDown:
    case K::MouseButtonUp:
      mouse_ = e.position;
      if (e.code != InputEvent::kMouseLeft) return;
      // mouseDown_ still holds the old state in these two tests, so a second down or a stray up
      // neither starts nor ends a touch.
      if (e.kind == K::MouseButtonDown && !mouseDown_) FingerDown(kMouseFinger, e.position);
      if (e.kind == K::MouseButtonUp && mouseDown_) FingerEnd(kMouseFinger, e.position, E_TouchPhase::Ended);
      mouseDown_ = e.kind == K::MouseButtonDown;
      return;
    case K::MouseMove:
      mouse_ = e.position;
      if (mouseDown_) FingerMove(kMouseFinger, e.position);
      return;
    case K::FocusLost:
      interrupted_ = true;
      for (bool& k : keys_) k = false;
      for (Pad& p : pads_)
        for (bool& b : p.buttons) b = false;
      mouseDown_ = false;
      CancelAllTouches();
      RefreshButtons();
      return;
    case K::ScreenSize:
      // Width travels in code and height in device. The upper bound keeps the height within int
      // for the cast, and a refused size leaves the old one in place.
      if (e.code > 0 && e.device > 0 && e.device < (1 << 20)) {
        screenWidth_ = e.code;
        screenHeight_ = static_cast<int>(e.device);
      }
      return;
  }
}

void Input::EndOfFrame() {
  for (InputRecorder* r : recorders_)
    if (r) r->OnEndOfFrame(Time::UnscaledDeltaTime());
  for (ButtonState& b : buttons_) b.down = b.up = false;
  interrupted_ = false;
  lastKey_ = kScanNone;
  lastPad_ = kPadNone;
  if (pressedCount_ > 0) {
    for (bool& k : keysPressed_) k = false;
    for (bool& p : padPressed_) p = false;
    pressedCount_ = 0;
  }
  // Compacts the list in place, keeping the landing order. With touches Ended, Moved and Began
  // (pendingEnd Ended), the first is dropped, the second becomes Stationary in slot 0 and the
  // third becomes Ended in slot 1, to be dropped one frame later.
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    TrackedTouch t = touches_[i];
    if (t.touch.phase == E_TouchPhase::Ended || t.touch.phase == E_TouchPhase::Canceled) continue;
    if (t.pendingEnd != E_TouchPhase::Began) {
      t.touch.phase = t.pendingEnd;
      t.pendingEnd = E_TouchPhase::Began;
    } else {
      t.touch.phase = E_TouchPhase::Stationary;
    }
    t.touch.deltaPosition = {};
    touches_[kept++] = t;
  }
  touchCount_ = kept;
}

bool Input::Held(const ButtonBinding& b) const {
  for (E_Scancode k : b.keys)
    if (KeyHeld(k)) return true;
  for (const Pad& pad : pads_) {
    if (!pad.used) continue;
    // kPadNone is -1 and would index before the array, so it is skipped here; KeyHeld checks the
    // range of a key itself.
    for (E_PadButton p : b.pads)
      if (p != kPadNone && pad.buttons[p]) return true;
  }
  return false;
}

// Edges come from comparing the new held state with the stored one, so a call without a change
// adds none. Letting go of one source while another still holds the button gives no up edge. Edges
// are set but not cleared here, so a quick press and release leaves both down and up set.
void Input::RefreshButtons() {
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    ButtonState& s = buttons_[i];
    bool held = virtualButtons_[i] || Held(bindings_.buttons[i]);
    if (held && !s.held) s.down = true;
    if (!held && s.held) s.up = true;
    s.held = held;
  }
}

// Just the down edge goes: held and KeyPressed stay as they are, and holding the key on brings no
// second down.
void Input::ConsumePress(E_Scancode key) {
  for (int i = 0; i < kVirtualButtonCount; ++i)
    if (HasKey(bindings_.buttons[i], key)) buttons_[i].down = false;
}

void Input::ConsumePress(E_PadButton pad) {
  for (int i = 0; i < kVirtualButtonCount; ++i)
    if (HasPadButton(bindings_.buttons[i], pad)) buttons_[i].down = false;
}

void Input::SetVirtualButton(E_VirtualButton b, bool held) {
  virtualButtons_[Index(b)] = held;
  RefreshButtons();
}

void Input::SetVirtualAxis(E_VirtualAxis axis, float value) {
  virtualAxes_[static_cast<int>(axis)] = std::isfinite(value) ? Clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Input::SetBindings(const InputBindings& bindings) {
  bindings_ = bindings;
  ++bindingsRevision_;
  RefreshButtons();
}

float Input::GetAxis(E_VirtualAxis axis) const {
  const AxisBinding& a = bindings_.Axis(axis);
  float best = virtualAxes_[static_cast<int>(axis)];
  auto consider = [&best](float v) {
    if (std::fabs(v) > std::fabs(best)) best = v;
  };
  // Opposite directions held together cancel to 0. With the positive key held and the stick at
  // -0.5, the result is 1.
  consider((Held(a.positive) ? 1.0f : 0.0f) - (Held(a.negative) ? 1.0f : 0.0f));
  if (a.stick != kPadAxisNone) {
    float v = StickAxis(a.stick);
    consider(a.invertStick ? -v : v);
  }
  return best;
}

float Input::StickAxis(E_PadAxis axis) const {
  if (axis < 0 || axis >= kPadAxisCount) return 0;
  float best = 0;
  for (const Pad& pad : pads_) {
    if (!pad.used) continue;
    float v = pad.axes[axis];
    float m = std::fabs(v);
    if (m <= kStickDeadZone) continue;
    // Stretches the range beyond the dead zone to 0..1, so movement starts near 0 instead of
    // jumping to 0.2: a raw 0.6 gives 0.4 / 0.8 = 0.5, and 1 stays 1.
    float scaled = (m - kStickDeadZone) / (1 - kStickDeadZone);
    if (scaled > std::fabs(best)) best = v < 0 ? -scaled : scaled;
  }
  return best;
}

Input::Pad* Input::FindPad(int64_t id, bool create) {
  // A known pad is sought before a free slot, so one pad never takes two. The used test is needed
  // because free slots carry id 0, which could match a real id.
  for (Pad& p : pads_)
    if (p.used && p.id == id) return &p;
  if (!create) return nullptr;
  for (Pad& p : pads_)
    if (!p.used) {
      p = Pad{};
      p.used = true;
      p.id = id;
      return &p;
    }
  return nullptr;  // more pads than we track: the extra one is ignored
}

bool Input::LookUp(std::string_view name, E_VirtualButton& out) const {
  if (FindVirtualButton(name, out)) return true;
  // The flag is shared with the axis lookup, so one unknown name of either kind is logged and a
  // bad name asked for each frame does not flood the log.
  if (!reportedUnknownName_) {
    reportedUnknownName_ = true;
    Log("Input: no virtual button '%.*s'", static_cast<int>(name.size()), name.data());
  }
  return false;
}

bool Input::GetButton(std::string_view name) const {
  E_VirtualButton b;
  return LookUp(name, b) && GetButton(b);
}

bool Input::GetButtonDown(std::string_view name) const {
  E_VirtualButton b;
  return LookUp(name, b) && GetButtonDown(b);
}

bool Input::GetButtonUp(std::string_view name) const {
  E_VirtualButton b;
  return LookUp(name, b) && GetButtonUp(b);
}

float Input::GetAxis(std::string_view name) const {
  E_VirtualAxis a;
  if (FindVirtualAxis(name, a)) return GetAxis(a);
  if (!reportedUnknownName_) {
    reportedUnknownName_ = true;
    Log("Input: no virtual axis '%.*s'", static_cast<int>(name.size()), name.data());
  }
  return 0;
}

}  // namespace sk
