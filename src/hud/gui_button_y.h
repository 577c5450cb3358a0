/*
 * Wraps HudLayout's ButtonY row in one shared record; the private constructor leaves Instance() as
 * the way in.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonY final : public GuiElementData {
 public:
  static GuiButtonY* Instance() {
    static GuiButtonY instance;
    return &instance;
  }

 private:
  GuiButtonY() : GuiElementData(HudLayout::ButtonY) {}
};

}  // namespace sk
