#pragma once
// What a host reports about its devices, in the engine's own terms: keys by scancode, pad buttons
// and axes, fingers, the mouse, focus and screen changes. Hosts translate their events into these
// and feed them to Input; headless scripts and tests build them directly.
//
// Positions are in pixels with the origin at the bottom-left of the screen and y upwards, the
// convention of the touch list and the HUD layout; hosts flip their y.
#include <cstdint>

#include "platform/input/gamepad.h"
#include "platform/input/scancode.h"
#include "platform/math3d.h"

namespace sk {

struct InputEvent {
  enum class E_Kind : uint8_t {
    KeyDown,
    KeyUp,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
    PadRemoved,
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseButtonDown,
    MouseButtonUp,
    MouseMove,
    FocusLost,   // focus lost or window minimised: held keys are released, touches cancelled
    ScreenSize,  // code = width, device = height
  };

  E_Kind kind = E_Kind::FocusLost;
  int code = 0;        // scancode, pad button, pad axis, mouse button (1 = left) or width
  int64_t device = 0;  // pad instance, device finger id, or height
  float value = 0;     // pad axis value
  Vec2 position;

  static constexpr int kMouseLeft = 1;

  static InputEvent Key(E_Scancode key, bool down) {
    return {down ? E_Kind::KeyDown : E_Kind::KeyUp, key, 0, 0, {}};
  }
  static InputEvent PadButton(int64_t pad, E_PadButton button, bool down) {
    return {down ? E_Kind::PadButtonDown : E_Kind::PadButtonUp, button, pad, 0, {}};
  }
  static InputEvent PadAxisMoved(int64_t pad, E_PadAxis axis, float value) {
    return {E_Kind::PadAxis, axis, pad, value, {}};
  }
  static InputEvent PadGone(int64_t pad) { return {E_Kind::PadRemoved, 0, pad, 0, {}}; }
  static InputEvent Finger(E_Kind kind, int64_t finger, Vec2 position) { return {kind, 0, finger, 0, position}; }
  static InputEvent MouseButton(int button, bool down, Vec2 position) {
    return {down ? E_Kind::MouseButtonDown : E_Kind::MouseButtonUp, button, 0, 0, position};
  }
  static InputEvent MouseMoved(Vec2 position) { return {E_Kind::MouseMove, 0, 0, 0, position}; }
  static InputEvent FocusGone() { return {E_Kind::FocusLost, 0, 0, 0, {}}; }
  static InputEvent Screen(int width, int height) { return {E_Kind::ScreenSize, width, height, 0, {}}; }
};

}  // namespace sk
