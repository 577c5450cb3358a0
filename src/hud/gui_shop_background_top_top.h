/*
 * Provides the shared thin strip from 0.92 to 0.922 of the screen height, starting where the
 * top-middle piece ends.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopBackgroundTopTop final : public GuiElementData {
 public:
  static GuiShopBackgroundTopTop* Instance() {
    static GuiShopBackgroundTopTop instance;
    return &instance;
  }

 private:
  GuiShopBackgroundTopTop() : GuiElementData({0.112f, 0.92f, 0.8f, 0.002f, 0, 1004, 800, 2, kCentre}) {}
};

}  // namespace sk
