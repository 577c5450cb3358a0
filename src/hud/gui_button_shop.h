/*
 * Gives the shop button's HudLayout row a single record, reached through Instance() and built on
 * first use.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonShop final : public GuiElementData {
 public:
  static GuiButtonShop* Instance() {
    static GuiButtonShop instance;
    return &instance;
  }

 private:
  GuiButtonShop() : GuiElementData(HudLayout::ButtonShop) {}
};

}  // namespace sk
