/*
 * Provides the shared piece from 0.71 to 0.92 of the screen height, stretched from the two atlas
 * rows 996 to 998.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundTopMiddle final : public GuiElementData {
 public:
  static GuiShopBackgroundTopMiddle* Instance() {
    static GuiShopBackgroundTopMiddle instance;
    return &instance;
  }

 private:
  GuiShopBackgroundTopMiddle() : GuiElementData({0.112f, 0.71f, 0.8f, 0.21f, 0, 998, 800, 2, kCentre}) {}
};

}  // namespace sk
