/*
 * Keeps the in-game menu button's HudLayout row in one shared record, built on the first
 * Instance() call.
 */
#pragma once
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

class GuiButtonInGameMenu final : public GuiElementData {
 public:
  static GuiButtonInGameMenu* Instance() {
    static GuiButtonInGameMenu instance;
    return &instance;
  }

 private:
  GuiButtonInGameMenu() : GuiElementData(HudLayout::ButtonInGameMenu) {}
};

}  // namespace sk
