#pragma once
// Hands the frame's touches (the mouse counts as one) to the menu widgets: one pointer per
// finger, so a press picks the widget under it, a drag moves a slider and a release clicks.
// One per menu scene; it runs in Update, so a clicked operation sees the rest of the frame.
#include "platform/component.h"
#include "platform/input/input.h"
#include "platform/render/ui_pointer.h"

namespace sk {

class UiTouchInput : public Component {
 public:
  void Update() override;
  void OnDisable() override;

 private:
  UiPointer pointers_[Input::kMaxTouches];
  bool down_[Input::kMaxTouches] = {};
};

}  // namespace sk
