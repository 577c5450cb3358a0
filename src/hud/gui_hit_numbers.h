/*
 * Keeps the hit counter's digit place and atlas cell in one shared record, built on first use.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiHitNumbers final : public GuiElementData {
 public:
  static GuiHitNumbers* Instance() {
    static GuiHitNumbers instance;
    return &instance;
  }

 private:
  GuiHitNumbers() : GuiElementData({0.802f, 0.79f, 0.05f, 0.12f, 0, 496, 50, 76}) {}
};

}  // namespace sk
