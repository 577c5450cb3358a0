#pragma once
// Physical key positions, numbered as the USB HID usage table numbers them (and so as SDL's
// scancodes are), so a desktop host passes its codes straight through and a binding means the
// same place on AZERTY, QWERTZ or any other layout.
#include <cstdint>

namespace sk {

enum E_Scancode : int16_t {
  kScanNone = 0,
  kScanA = 4, kScanB, kScanC, kScanD, kScanE, kScanF, kScanG, kScanH, kScanI, kScanJ, kScanK, kScanL, kScanM,
  kScanN, kScanO, kScanP, kScanQ, kScanR, kScanS, kScanT, kScanU, kScanV, kScanW, kScanX, kScanY, kScanZ,
  kScan1 = 30, kScan2, kScan3, kScan4, kScan5, kScan6, kScan7, kScan8, kScan9, kScan0,
  kScanReturn = 40,
  kScanEscape = 41,
  kScanBackspace = 42,
  kScanTab = 43,
  kScanSpace = 44,
  kScanMinus = 45,
  kScanEquals = 46,
  kScanLeftBracket = 47,
  kScanRightBracket = 48,
  kScanBackslash = 49,
  kScanSemicolon = 51,
  kScanApostrophe = 52,
  kScanGrave = 53,
  kScanComma = 54,
  kScanPeriod = 55,
  kScanSlash = 56,
  kScanCapsLock = 57,
  kScanF1 = 58, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10, kScanF11, kScanF12,
  kScanPrintScreen = 70,
  kScanScrollLock = 71,
  kScanPause = 72,
  kScanInsert = 73,
  kScanHome = 74,
  kScanPageUp = 75,
  kScanDelete = 76,
  kScanEnd = 77,
  kScanPageDown = 78,
  kScanRight = 79,
  kScanLeft = 80,
  kScanDown = 81,
  kScanUp = 82,
  kScanKeypadEnter = 88,
  kScanLeftCtrl = 224,
  kScanLeftShift = 225,
  kScanLeftAlt = 226,
  kScanLeftGui = 227,
  kScanRightCtrl = 228,
  kScanRightShift = 229,
  kScanRightAlt = 230,
  kScanRightGui = 231,
};
constexpr int kScancodeCount = 512;  // every code a host may send is below this

}  // namespace sk
