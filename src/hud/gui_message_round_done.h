/*
 * Hands out a single element, created at the first Instance() call, that shows atlas rows 174 to
 * 246.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiMessageRoundDone final : public GuiElementData {
 public:
  static GuiMessageRoundDone* Instance() {
    static GuiMessageRoundDone instance;
    return &instance;
  }

 private:
  GuiMessageRoundDone() : GuiElementData({0.334f, 0.508f, 0.36f, 0.118f, 0, 246, 360, 72, kCentre}) {}
};

}  // namespace sk
