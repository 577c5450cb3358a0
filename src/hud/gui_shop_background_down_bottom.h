/*
 * Provides the shared thin strip from 0.124 to 0.126 of the screen height, ending where the
 * down-middle piece begins.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundDownBottom final : public GuiElementData {
 public:
  static GuiShopBackgroundDownBottom* Instance() {
    static GuiShopBackgroundDownBottom instance;
    return &instance;
  }

 private:
  GuiShopBackgroundDownBottom() : GuiElementData({0.112f, 0.124f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
