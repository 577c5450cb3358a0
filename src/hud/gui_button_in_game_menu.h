#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiButtonInGameMenu final : public GuiElementData {
 public:
  static GuiButtonInGameMenu* Instance() {
    static GuiButtonInGameMenu instance;
    return &instance;
  }

 private:
  GuiButtonInGameMenu() : GuiElementData({0.95f, 0.9f, 0.05f, 0.1f, 388, 624, 58, 66}) {}
};

}  // namespace sk
