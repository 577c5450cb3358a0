/*
 * Gives the use button's HudLayout row a single record, which Instance() builds once and then
 * shares.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonUse final : public GuiElementData {
 public:
  static GuiButtonUse* Instance() {
    static GuiButtonUse instance;
    return &instance;
  }

 private:
  GuiButtonUse() : GuiElementData(HudLayout::ButtonUse) {}
};

}  // namespace sk
