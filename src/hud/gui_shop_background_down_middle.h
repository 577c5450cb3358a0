/*
 * Provides the shared piece from 0.126 to 0.184 of the screen height, stretched from just two
 * atlas rows, 996 to 998.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundDownMiddle final : public GuiElementData {
 public:
  static GuiShopBackgroundDownMiddle* Instance() {
    static GuiShopBackgroundDownMiddle instance;
    return &instance;
  }

 private:
  GuiShopBackgroundDownMiddle() : GuiElementData({0.112f, 0.126f, 0.8f, 0.058f, 0, 998, 800, 2, kCentre}) {}
};

}  // namespace sk
