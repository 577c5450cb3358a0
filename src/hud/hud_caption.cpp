#include "hud/hud_caption.h"

#include "hud_layout/hud_layout.h"
#include "hud_layout/hud_screen.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
const GuiRect& Record(HudCaption::E_Element e) {
  using E = HudCaption::E_Element;
  switch (e) {
    case E::ButtonY: return HudLayout::ButtonY;
    case E::ButtonRoll: return HudLayout::ButtonRoll;
    case E::ButtonUse: return HudLayout::ButtonUse;
    case E::Joystick: return HudLayout::Joystick;
    case E::ButtonShop: return HudLayout::ButtonShop;
    case E::ButtonInGameMenu: return HudLayout::ButtonInGameMenu;
    case E::ButtonX: break;
  }
  return HudLayout::ButtonX;
}
}  // namespace

void HudCaption::LateUpdate() {
  UiWidget* widget = Node().GetComponent<UiWidget>();
  const int w = HudScreen::Width(), h = HudScreen::Height();
  if (!widget || w <= 0 || h <= 0) return;
  const GuiRect::Pixels p = Record(element).PixelsAt(w, h);
  const float gapPixels = gap * static_cast<float>(h) / UiWidget::kReferenceHeight;
  float x = static_cast<float>(p.left) + static_cast<float>(p.width) / 2;
  float y = static_cast<float>(p.bottom) + static_cast<float>(p.height) / 2;
  switch (side) {
    case E_Side::Above: y = static_cast<float>(p.bottom + p.height) + gapPixels; break;
    case E_Side::Below: y = static_cast<float>(p.bottom) - gapPixels; break;
    case E_Side::Left: x = static_cast<float>(p.left) - gapPixels; break;
    case E_Side::Right: x = static_cast<float>(p.left + p.width) + gapPixels; break;
  }
  widget->anchor = {x / static_cast<float>(w), y / static_cast<float>(h)};
  widget->offset = {0, 0};
}

}  // namespace sk
