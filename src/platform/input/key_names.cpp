/*
 * Picks the text shown for a key or pad button. Keys go first to the source installed through
 * SetKeyNameSource and then to a built-in table, with "?" as the last resort; pad buttons use a
 * fixed table alone. The installed source is one pointer shared by all callers.
 */
#include "platform/input/key_names.h"

#include <iterator>

namespace sk {
namespace {

// Borrowed, not owned: nothing here deletes it.
const KeyNameSource* g_source = nullptr;

// Letters, digits and F keys are looked up by their distance from the first of their run, so those
// scancodes must stay consecutive. The digit run ends with zero: kScan0 - kScan1 is 9, which picks
// "0". Returns null for a key without a name, such as kScanPrintScreen.
const char* BuiltInName(E_Scancode key) {
  static const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const char* const kDigits[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  static const char* const kF[12] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
  if (key >= kScanA && key <= kScanZ) return kLetters[key - kScanA];
  if (key >= kScan1 && key <= kScan0) return kDigits[key - kScan1];
  if (key >= kScanF1 && key <= kScanF12) return kF[key - kScanF1];
  switch (key) {
    case kScanReturn: return "Enter";
    case kScanEscape: return "Esc";
    case kScanBackspace: return "Backspace";
    case kScanTab: return "Tab";
    case kScanSpace: return "Space";
    case kScanMinus: return "-";
    case kScanEquals: return "=";
    case kScanLeftBracket: return "[";
    case kScanRightBracket: return "]";
    case kScanBackslash: return "\\";
    case kScanSemicolon: return ";";
    case kScanApostrophe: return "'";
    case kScanGrave: return "`";
    case kScanComma: return ",";
    case kScanPeriod: return ".";
    case kScanSlash: return "/";
    case kScanCapsLock: return "Caps Lock";
    case kScanInsert: return "Insert";
    case kScanHome: return "Home";
    case kScanPageUp: return "Page Up";
    case kScanDelete: return "Delete";
    case kScanEnd: return "End";
    case kScanPageDown: return "Page Down";
    case kScanRight: return "Right";
    case kScanLeft: return "Left";
    case kScanDown: return "Down";
    case kScanUp: return "Up";
    case kScanKeypadEnter: return "Keypad Enter";
    case kScanLeftCtrl: return "Left Ctrl";
    case kScanLeftShift: return "Left Shift";
    case kScanLeftAlt: return "Left Alt";
    case kScanRightCtrl: return "Right Ctrl";
    case kScanRightShift: return "Right Shift";
    case kScanRightAlt: return "Right Alt";
    default: return nullptr;
  }
}

}  // namespace

void SetKeyNameSource(const KeyNameSource* source) { g_source = source; }

const char* KeyName(E_Scancode key) {
  // An empty name counts as no name, so the key falls through to the built-in table instead of
  // showing blank.
  if (g_source)
    if (const char* name = g_source->KeyName(key); name && *name) return name;
  const char* name = BuiltInName(key);
  return name ? name : "?";
}

// The button's number is the index, so the table must keep the order of E_PadButton. Negative
// values and those past the end give "?".
const char* PadButtonName(E_PadButton button) {
  static const char* const kNames[] = {"A",  "B",  "X",  "Y",       "Back",      "Guide",     "Start",    "L3",
                                       "R3", "LB", "RB", "D-pad up", "D-pad down", "D-pad left", "D-pad right"};
  if (button < 0 || button >= static_cast<int>(std::size(kNames))) return "?";
  return kNames[button];
}

}  // namespace sk
