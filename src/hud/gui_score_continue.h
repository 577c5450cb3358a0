/*
 * Provides one shared element that spans 0.757 to 0.984 of the screen width, drawn from atlas
 * columns 797 to 1024.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiScoreContinue final : public GuiElementData {
 public:
  static GuiScoreContinue* Instance() {
    static GuiScoreContinue instance;
    return &instance;
  }

 private:
  GuiScoreContinue() : GuiElementData({0.757f, 0.038f, 0.227f, 0.077f, 797, 940, 227, 47, kStretch}) {}
};

}  // namespace sk
