#pragma once
// Routes one pointer (a touch or the mouse) to the widgets: a press picks the topmost widget
// under it, a drag moves a slider, a release inside clicks a button or flips a toggle. Screen
// pixels, origin lower-left. The input layer owns one per pointer.
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class UiWidget;

class UiPointer {
 public:
  void Down(Vec2 screen);
  void Move(Vec2 screen);
  void Up(Vec2 screen);
  UiWidget* Captured() const;

 private:
  Handle<UiWidget> captured_;
};

}  // namespace sk
