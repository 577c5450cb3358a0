/*
 * Keeps one element, made on first use, that shows atlas columns 336 to 490, rows 698 to 742.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiSaving final : public GuiElementData {
 public:
  static GuiSaving* Instance() {
    static GuiSaving instance;
    return &instance;
  }

 private:
  GuiSaving() : GuiElementData({0.04f, 0.76f, 0.154f, 0.064f, 336, 742, 154, 44}) {}
};

}  // namespace sk
