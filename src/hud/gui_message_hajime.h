/*
 * Provides one shared element, built on first use; its atlas picture spans rows 248 to 320, as 320
 * is the lower edge.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiMessageHajime final : public GuiElementData {
 public:
  static GuiMessageHajime* Instance() {
    static GuiMessageHajime instance;
    return &instance;
  }

 private:
  GuiMessageHajime() : GuiElementData({0.334f, 0.508f, 0.36f, 0.118f, 0, 320, 360, 72, kCentre}) {}
};

}  // namespace sk
