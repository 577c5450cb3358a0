#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonShop final : public GuiElementData {
 public:
  static GuiButtonShop* Instance() {
    static GuiButtonShop instance;
    return &instance;
  }

 private:
  GuiButtonShop() : GuiElementData({0.06f, 0.85f, 0.06f, kSquare, 364, 114, 114, 114}) {}
};

}  // namespace sk
