/*
 * Provides one shared element laid over the full screen, from corner (0, 0) with width and height
 * 1.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiScore final : public GuiElementData {
 public:
  static GuiScore* Instance() {
    static GuiScore instance;
    return &instance;
  }

 private:
  GuiScore() : GuiElementData({0, 0, 1, 1, 0, 766, 1024, 768, kStretch}) {}
};

}  // namespace sk
