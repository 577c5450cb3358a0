/*
 * Provides one shared element that spans 0.405 to 0.632 of the screen width, drawn from atlas
 * columns 405 to 632.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiScoreAchievements final : public GuiElementData {
 public:
  static GuiScoreAchievements* Instance() {
    static GuiScoreAchievements instance;
    return &instance;
  }

 private:
  GuiScoreAchievements() : GuiElementData({0.405f, 0.038f, 0.227f, 0.47f, 405, 940, 227, 47, kStretch}) {}
};

}  // namespace sk
