/*
 * Turns each finger's touch phases into press, move and release calls on that finger's own
 * pointer, with down_ recording which fingers are held.
 */
#include "menus/ui_touch_input.h"

namespace sk {

void UiTouchInput::Update() {
  const Input& input = Input::Current();
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    if (t.fingerId < 0 || t.fingerId >= Input::kMaxTouches) continue;
    const int f = t.fingerId;
    switch (t.phase) {
      case E_TouchPhase::Began:
        pointers_[f].Down(t.position);
        down_[f] = true;
        break;
      case E_TouchPhase::Moved:
      case E_TouchPhase::Stationary:
        // A move or release without a press seen here is ignored, such as one whose press came
        // while this component was disabled.
        if (down_[f]) pointers_[f].Move(t.position);
        break;
      case E_TouchPhase::Ended:
        if (down_[f]) pointers_[f].Up(t.position);
        down_[f] = false;
        break;
      case E_TouchPhase::Canceled:
        // A cancelled touch releases outside anything, so nothing clicks.
        if (down_[f]) pointers_[f].Up(Vec2{-1e6f, -1e6f});
        down_[f] = false;
        break;
    }
  }
}

// Releases held fingers far off screen, so no widget stays pressed and nothing clicks.
void UiTouchInput::OnDisable() {
  for (int f = 0; f < Input::kMaxTouches; ++f) {
    if (down_[f]) pointers_[f].Up(Vec2{-1e6f, -1e6f});
    down_[f] = false;
  }
}

}  // namespace sk
