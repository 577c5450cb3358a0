#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopButtonBack final : public GuiElementData {
 public:
  static GuiShopButtonBack* Instance() {
    static GuiShopButtonBack instance;
    return &instance;
  }

 private:
  GuiShopButtonBack() : GuiElementData({0.16f, 0.136f, 0.16f, 0.05f, 528, 762, 160, 40}) {}
};

}  // namespace sk
