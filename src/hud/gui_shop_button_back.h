/*
 * Provides one shared element, built on first use, whose rectangle comes from
 * HudLayout::ShopButtonBack and not from numbers here.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiShopButtonBack final : public GuiElementData {
 public:
  static GuiShopButtonBack* Instance() {
    static GuiShopButtonBack instance;
    return &instance;
  }

 private:
  GuiShopButtonBack() : GuiElementData(HudLayout::ShopButtonBack) {}
};

}  // namespace sk
