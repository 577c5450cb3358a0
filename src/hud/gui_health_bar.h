#pragma once
// Layout of the health bar: the frame (B), the fill (H) and the full-length track under the fill
// (HB). The fill and the track address single-pixel-wide atlas columns stretched to length.
#include "hud_layout/gui_rect.h"

namespace sk {

struct GuiHealthBar {
  static constexpr GuiRect B{0.028f, 0.82f, 0.36f, 0.166f, 0, 594, 360, 96};
  static constexpr GuiRect H{0.124f, 0.898f, 0.212f, 0.04f, 372, 594, 1, 24};
  static constexpr GuiRect HB{0.124f, 0.898f, 0.212f, 0.04f, 378, 594, 1, 24};
};

}  // namespace sk
