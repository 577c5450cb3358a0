#pragma once
// GuiElementData: the layout record of one HUD element (each element a thin class over its row,
// all declared in gui_elements.h), made on first use through the element's static Instance() and
// shared by every scene until the process ends. `Sprite` is the quad the current scene's HUD made for it; the HUD
// clears it when its scene goes, so no record points into a dead batch.
#include "hud_layout/gui_rect.h"

namespace sk {

struct SpriteQuad;

class GuiElementData : public GuiRect {
 public:
  virtual ~GuiElementData() = default;
  GuiElementData(const GuiElementData&) = delete;
  GuiElementData& operator=(const GuiElementData&) = delete;

  SpriteQuad* Sprite = nullptr;

 protected:
  explicit GuiElementData(const GuiRect& layout) : GuiRect(layout) {}
};

}  // namespace sk
