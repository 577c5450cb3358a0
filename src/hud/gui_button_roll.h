#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonRoll final : public GuiElementData {
 public:
  static GuiButtonRoll* Instance() {
    static GuiButtonRoll instance;
    return &instance;
  }

 private:
  GuiButtonRoll() : GuiElementData({0.8f, 0.06f, 0.07f, kSquare, 364, 342, 114, 114}) {}
};

}  // namespace sk
