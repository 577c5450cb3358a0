#pragma once
// Game controller buttons and axes in the standard layout (face buttons named by position on an
// Xbox-style pad: A bottom, B right, X left, Y top), numbered as SDL's game controller API numbers
// them so the desktop host passes them through.
#include <cstdint>

namespace sk {

enum E_PadButton : int8_t {
  kPadNone = -1,
  kPadA = 0,
  kPadB,
  kPadX,
  kPadY,
  kPadBack,
  kPadGuide,
  kPadStart,
  kPadLeftStick,
  kPadRightStick,
  kPadLeftShoulder,
  kPadRightShoulder,
  kPadDpadUp,
  kPadDpadDown,
  kPadDpadLeft,
  kPadDpadRight,
};
constexpr int kPadButtonCount = 21;  // room for the extra buttons newer pads report

// Sticks are -1..1 with +y pointing down (as pads report it); triggers 0..1.
enum E_PadAxis : int8_t {
  kPadAxisNone = -1,
  kPadLeftX = 0,
  kPadLeftY,
  kPadRightX,
  kPadRightY,
  kPadTriggerLeft,
  kPadTriggerRight,
};
constexpr int kPadAxisCount = 6;

}  // namespace sk
