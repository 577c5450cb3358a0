/*
 * Provides the shared strip from 0.925 to 0.931 of the screen height, level at its upper edge with
 * the middle piece.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundTop final : public GuiElementData {
 public:
  static GuiShopBackgroundTop* Instance() {
    static GuiShopBackgroundTop instance;
    return &instance;
  }

 private:
  GuiShopBackgroundTop() : GuiElementData({0.112f, 0.925f, 0.8f, 0.006f, 0, 1010, 800, 6, kCentre}) {}
};

}  // namespace sk
