/*
 * Translates the browser's physical key names to game scancodes. Letters, digits and function keys
 * are computed from their trailing characters; names without such a pattern are looked up in a
 * table by exact, case-sensitive match. No state is kept, and a null, empty or unknown name ends
 * at kScanNone.
 */
#include "platform/host_web/web_keys.h"

#include <cstring>

namespace sk {
namespace {

struct KeyCode {
  const char* code;
  E_Scancode scancode;
};

constexpr KeyCode kNamedKeys[] = {
    {"Enter", kScanReturn},          {"Escape", kScanEscape},       {"Backspace", kScanBackspace},
    {"Tab", kScanTab},               {"Space", kScanSpace},         {"Minus", kScanMinus},
    {"Equal", kScanEquals},          {"BracketLeft", kScanLeftBracket}, {"BracketRight", kScanRightBracket},
    {"Backslash", kScanBackslash},   {"Semicolon", kScanSemicolon}, {"Quote", kScanApostrophe},
    {"Backquote", kScanGrave},       {"Comma", kScanComma},         {"Period", kScanPeriod},
    {"Slash", kScanSlash},           {"CapsLock", kScanCapsLock},   {"PrintScreen", kScanPrintScreen},
    {"ScrollLock", kScanScrollLock}, {"Pause", kScanPause},         {"Insert", kScanInsert},
    {"Home", kScanHome},             {"PageUp", kScanPageUp},       {"Delete", kScanDelete},
    {"End", kScanEnd},               {"PageDown", kScanPageDown},   {"ArrowRight", kScanRight},
    {"ArrowLeft", kScanLeft},        {"ArrowDown", kScanDown},      {"ArrowUp", kScanUp},
    {"NumpadEnter", kScanKeypadEnter}, {"ControlLeft", kScanLeftCtrl}, {"ShiftLeft", kScanLeftShift},
    {"AltLeft", kScanLeftAlt},       {"MetaLeft", kScanLeftGui},    {"ControlRight", kScanRightCtrl},
    {"ShiftRight", kScanRightShift}, {"AltRight", kScanRightAlt},   {"MetaRight", kScanRightGui},
};

}  // namespace

E_Scancode ScancodeOfKeyCode(const char* code) {
  if (!code) return kScanNone;
  // The length is matched exactly, so "KeyAB" cannot pass for "KeyA" and no test indexes past the
  // end of a short name.
  const size_t n = std::strlen(code);
  // "KeyA".."KeyZ", "Digit0".."Digit9", "F1".."F12": runs of the scancode table.
  if (n == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<E_Scancode>(kScanA + (code[3] - 'A'));
  // 0 is handled apart from 1 to 9, which count up from kScan1: "Digit7" gives kScan1 + 6.
  if (n == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9')
    return code[5] == '0' ? kScan0 : static_cast<E_Scancode>(kScan1 + (code[5] - '1'));
  if ((n == 2 || n == 3) && code[0] == 'F' && code[1] >= '1' && code[1] <= '9') {
    const int k = n == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
    // The digit test matters for a name like "F1/": '/' comes just before '0', so k would be 9 and
    // pass for F9. "F10" gives kScanF1 + 9, while "F13" is refused.
    if (k >= 1 && k <= 12 && (n == 2 || (code[2] >= '0' && code[2] <= '9'))) return static_cast<E_Scancode>(kScanF1 + k - 1);
    return kScanNone;
  }
  for (const KeyCode& k : kNamedKeys)
    if (std::strcmp(k.code, code) == 0) return k.scancode;
  return kScanNone;
}

}  // namespace sk
