/*
 * Provides one shared element whose picture spans atlas columns 348 to 488, in rows 784 to 824.
 */
#pragma once
#include "hud/gui_element_data.h"

namespace sk {

class GuiShopKarmaCaption final : public GuiElementData {
 public:
  static GuiShopKarmaCaption* Instance() {
    static GuiShopKarmaCaption instance;
    return &instance;
  }

 private:
  GuiShopKarmaCaption() : GuiElementData({0.16f, 0.865f, 0.14f, 0.05f, 348, 824, 140, 40, kCentre}) {}
};

}  // namespace sk
