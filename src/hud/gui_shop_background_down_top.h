/*
 * Provides the shared thin strip from 0.184 to 0.186 of the screen height, starting where the
 * down-middle piece ends.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundDownTop final : public GuiElementData {
 public:
  static GuiShopBackgroundDownTop* Instance() {
    static GuiShopBackgroundDownTop instance;
    return &instance;
  }

 private:
  GuiShopBackgroundDownTop() : GuiElementData({0.112f, 0.184f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
