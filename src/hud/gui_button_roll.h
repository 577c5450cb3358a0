/*
 * Keeps the roll button's HudLayout row in one shared record that Instance() builds when first
 * asked.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonRoll final : public GuiElementData {
 public:
  static GuiButtonRoll* Instance() {
    static GuiButtonRoll instance;
    return &instance;
  }

 private:
  GuiButtonRoll() : GuiElementData(HudLayout::ButtonRoll) {}
};

}  // namespace sk
