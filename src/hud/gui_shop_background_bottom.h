/*
 * Provides the shared strip from 0.112 to 0.118 of the screen height, drawn from atlas rows 1018
 * to 1024.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundBottom final : public GuiElementData {
 public:
  static GuiShopBackgroundBottom* Instance() {
    static GuiShopBackgroundBottom instance;
    return &instance;
  }

 private:
  GuiShopBackgroundBottom() : GuiElementData({0.112f, 0.112f, 0.8f, 0.006f, 0, 1024, 800, 6, kCentre}) {}
};

}  // namespace sk
