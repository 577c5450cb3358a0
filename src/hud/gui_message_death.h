/*
 * Provides one shared element, built on first use, that shows atlas rows 320 to 418 (lower edge
 * 418, height 98).
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiMessageDeath final : public GuiElementData {
 public:
  static GuiMessageDeath* Instance() {
    static GuiMessageDeath instance;
    return &instance;
  }

 private:
  GuiMessageDeath() : GuiElementData({0.334f, 0.508f, 0.36f, 0.148f, 0, 418, 360, 98, kCentre}) {}
};

}  // namespace sk
