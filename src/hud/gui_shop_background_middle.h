/*
 * Provides the shared piece from 0.116 to 0.931 of the screen height, which overlaps both the
 * bottom and top strips.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundMiddle final : public GuiElementData {
 public:
  static GuiShopBackgroundMiddle* Instance() {
    static GuiShopBackgroundMiddle instance;
    return &instance;
  }

 private:
  GuiShopBackgroundMiddle() : GuiElementData({0.112f, 0.116f, 0.8f, 0.815f, 0, 1016, 800, 2, kCentre}) {}
};

}  // namespace sk
