/*
 * Provides one shared element that spans 0.324 to 0.722 of the screen width and 0.396 to 0.514 of
 * its height.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiScoreLoading final : public GuiElementData {
 public:
  static GuiScoreLoading* Instance() {
    static GuiScoreLoading instance;
    return &instance;
  }

 private:
  GuiScoreLoading() : GuiElementData({0.324f, 0.396f, 0.398f, 0.118f, 586, 88, 398, 118, kStretch}) {}
};

}  // namespace sk
