#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiJoystick final : public GuiElementData {
 public:
  static GuiJoystick* Instance() {
    static GuiJoystick instance;
    return &instance;
  }

 private:
  GuiJoystick() : GuiElementData({0.08f, 0.14f, 0.12f, kSquare, 192, 170, 170, 170}) {}
};

}  // namespace sk
