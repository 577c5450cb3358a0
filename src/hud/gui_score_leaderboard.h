/*
 * Provides one shared element that spans 0.016 to 0.243 of the screen width, drawn from atlas
 * columns 16 to 243.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiScoreLeaderboard final : public GuiElementData {
 public:
  static GuiScoreLeaderboard* Instance() {
    static GuiScoreLeaderboard instance;
    return &instance;
  }

 private:
  GuiScoreLeaderboard() : GuiElementData({0.016f, 0.038f, 0.227f, 0.047f, 16, 940, 227, 47, kStretch}) {}
};

}  // namespace sk
