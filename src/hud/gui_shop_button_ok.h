/*
 * Provides one shared element, built on first use, whose rectangle comes from
 * HudLayout::ShopButtonOk and not from numbers here.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiShopButtonOk final : public GuiElementData {
 public:
  static GuiShopButtonOk* Instance() {
    static GuiShopButtonOk instance;
    return &instance;
  }

 private:
  GuiShopButtonOk() : GuiElementData(HudLayout::ShopButtonOk) {}
};

}  // namespace sk
