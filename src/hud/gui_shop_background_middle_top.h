/*
 * Provides the shared thin strip from 0.698 to 0.7 of the screen height, starting where the
 * middle-middle piece ends.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundMiddleTop final : public GuiElementData {
 public:
  static GuiShopBackgroundMiddleTop* Instance() {
    static GuiShopBackgroundMiddleTop instance;
    return &instance;
  }

 private:
  GuiShopBackgroundMiddleTop() : GuiElementData({0.112f, 0.698f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
