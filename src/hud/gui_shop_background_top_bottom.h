/*
 * Provides the shared thin strip from 0.71 to 0.712 of the screen height, drawn from atlas rows
 * 1002 to 1004.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundTopBottom final : public GuiElementData {
 public:
  static GuiShopBackgroundTopBottom* Instance() {
    static GuiShopBackgroundTopBottom instance;
    return &instance;
  }

 private:
  GuiShopBackgroundTopBottom() : GuiElementData({0.112f, 0.71f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
