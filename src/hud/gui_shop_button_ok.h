#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopButtonOk final : public GuiElementData {
 public:
  static GuiShopButtonOk* Instance() {
    static GuiShopButtonOk instance;
    return &instance;
  }

 private:
  GuiShopButtonOk() : GuiElementData({0.698f, 0.136f, 0.18f, 0.05f, 330, 694, 180, 40}) {}
};

}  // namespace sk
