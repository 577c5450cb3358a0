/*
 * Provides the shared thin strip from 0.194 to 0.196 of the screen height, ending where the
 * middle-middle piece begins.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundMiddleBottom final : public GuiElementData {
 public:
  static GuiShopBackgroundMiddleBottom* Instance() {
    static GuiShopBackgroundMiddleBottom instance;
    return &instance;
  }

 private:
  GuiShopBackgroundMiddleBottom() : GuiElementData({0.112f, 0.194f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
