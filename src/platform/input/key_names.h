#pragma once
// What keys and pad buttons are called on screen. A binding stays on the scancode (a place on
// the keyboard); only its name follows the player's layout, which the host knows: a host with a
// keyboard installs a KeyNameSource while it runs, and without one the names are the US layout's.
// Names are static or host-owned text, valid until the next call; asking costs no allocation.
#include "platform/input/gamepad.h"
#include "platform/input/scancode.h"

namespace sk {

class KeyNameSource {
 public:
  virtual ~KeyNameSource() = default;
  // The layout's name of the key, or null / "" when the layout has none.
  virtual const char* KeyName(E_Scancode key) const = 0;
};

// Installs the host's names (null: back to the built-in ones). The source must outlive its use:
// a host clears it before it goes.
void SetKeyNameSource(const KeyNameSource* source);

// Never null: the layout's name, else the built-in one, else "?".
const char* KeyName(E_Scancode key);
// "A", "B", "Start", "D-pad up", ...; "?" for a button we do not know.
const char* PadButtonName(E_PadButton button);

}  // namespace sk
