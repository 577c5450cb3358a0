#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonX final : public GuiElementData {
 public:
  static GuiButtonX* Instance() {
    static GuiButtonX instance;
    return &instance;
  }

 private:
  GuiButtonX() : GuiElementData({0.92f, 0.35f, 0.07f, kSquare, 364, 114, 114, 114}) {}
};

}  // namespace sk
