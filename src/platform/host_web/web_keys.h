#pragma once
// Physical keys in the browser: KeyboardEvent.code names a place on the keyboard ("KeyA" is where
// A sits on a US board, whatever the layout prints there), as the game's scancodes do.
#include "platform/input/scancode.h"

namespace sk {

// kScanNone for a code the game does not know (the browser keeps such keys).
E_Scancode ScancodeOfKeyCode(const char* code);

}  // namespace sk
