/*
 * Gives the HUD one shared record for the stick base, built from HudLayout::Joystick on first use.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiJoystick final : public GuiElementData {
 public:
  static GuiJoystick* Instance() {
    static GuiJoystick instance;
    return &instance;
  }

 private:
  GuiJoystick() : GuiElementData(HudLayout::Joystick) {}
};

}  // namespace sk
