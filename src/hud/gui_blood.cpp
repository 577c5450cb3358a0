/*
 * Scales blood anchor fractions to the current screen size in pixels.
 */
#include "hud/gui_blood.h"

#include "hud_layout/hud_screen.h"

namespace sk {

int GuiBlood::ScreenWidthPixels() { return HudScreen::Width(); }

Vec2 GuiBlood::Anchor(int i) {
  // An index outside 0 to 15 falls back to anchor 0.
  if (i < 0 || i >= kAnchors) i = 0;
  return {static_cast<float>(GuiRect::CeilPixels(AnchorX[i], HudScreen::Width())),
          static_cast<float>(GuiRect::CeilPixels(AnchorY[i], HudScreen::Height()))};
}

}  // namespace sk
