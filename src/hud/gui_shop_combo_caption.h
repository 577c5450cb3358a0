/*
 * Provides one shared element whose 230 by 40 pixel picture starts at the atlas's left edge, in
 * rows 784 to 824.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopComboCaption final : public GuiElementData {
 public:
  static GuiShopComboCaption* Instance() {
    static GuiShopComboCaption instance;
    return &instance;
  }

 private:
  GuiShopComboCaption() : GuiElementData({0.16f, 0.648f, 0.22f, 0.04f, 0, 824, 230, 40, kCentre}) {}
};

}  // namespace sk
