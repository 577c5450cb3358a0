#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonY final : public GuiElementData {
 public:
  static GuiButtonY* Instance() {
    static GuiButtonY instance;
    return &instance;
  }

 private:
  GuiButtonY() : GuiElementData({0.84f, 0.225f, 0.07f, kSquare, 364, 228, 114, 114}) {}
};

}  // namespace sk
