#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonUse final : public GuiElementData {
 public:
  static GuiButtonUse* Instance() {
    static GuiButtonUse instance;
    return &instance;
  }

 private:
  GuiButtonUse() : GuiElementData({0.87f, 0.14f, 0.07f, kSquare, 484, 228, 114, 114}) {}
};

}  // namespace sk
