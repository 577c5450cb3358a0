/*
 * Wraps HudLayout's ButtonX row in one shared record; the private constructor leaves Instance() as
 * the way in.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonX final : public GuiElementData {
 public:
  static GuiButtonX* Instance() {
    static GuiButtonX instance;
    return &instance;
  }

 private:
  GuiButtonX() : GuiElementData(HudLayout::ButtonX) {}
};

}  // namespace sk
