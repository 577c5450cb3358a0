/*
 * Hands out a single element whose 26 by 36 pixel atlas cell spans columns 252 to 278.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiMoneyNumbers final : public GuiElementData {
 public:
  static GuiMoneyNumbers* Instance() {
    static GuiMoneyNumbers instance;
    return &instance;
  }

 private:
  GuiMoneyNumbers() : GuiElementData({0.272f, 0.83f, 0.026f, 0.05f, 252, 782, 26, 36}) {}
};

}  // namespace sk
