/*
 * Provides the shared piece from 0.196 to 0.698 of the screen height, filling the gap between its
 * two thin strips.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundMiddleMiddle final : public GuiElementData {
 public:
  static GuiShopBackgroundMiddleMiddle* Instance() {
    static GuiShopBackgroundMiddleMiddle instance;
    return &instance;
  }

 private:
  GuiShopBackgroundMiddleMiddle() : GuiElementData({0.112f, 0.196f, 0.8f, 0.502f, 0, 998, 800, 2, kCentre}) {}
};

}  // namespace sk
