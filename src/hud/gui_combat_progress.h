#pragma once
// Layout of the fight feedback at the top right: the chain of pressed combo buttons (CP, one
// icon slot per press plus two end caps, growing leftwards), the name of a finished combo (CM,
// one glyph per combo index) and the hit-streak caption (H).
#include "hud_layout/gui_rect.h"

namespace sk {

struct GuiCombatProgress {
  struct AtlasRect {
    int left, lower, width, height;
  };

  static constexpr GuiRect CP{0.896f, 0.604f, 0.03f, GuiRect::kSquare, 346, 866, 30, 36};
  static constexpr AtlasRect IconX{346, 866, 30, 36};
  static constexpr AtlasRect IconO{376, 866, 30, 36};
  static constexpr AtlasRect CapRight{436, 866, 30, 36};  // L
  static constexpr AtlasRect CapLeft{406, 866, 30, 36};   // F

  static constexpr int kComboNames = 6;
  static constexpr GuiRect CM{0.712f, 0.742f, 0.17f, 0.11f, 684, 554, 170, 88};
  static constexpr int CMUvLeft[kComboNames] = {684, 854, 856, 514, 856, 686};
  static constexpr int CMUvLower[kComboNames] = {554, 554, 936, 554, 1024, 984};
  static constexpr int CMUvWidth = 170;
  static constexpr int CMUvHeight = 88;
  // The combo name's atlas rectangle; an index outside the table gives combo 0's.
  static AtlasRect ComboName(int comboIndex) {
    if (comboIndex < 0 || comboIndex >= kComboNames) comboIndex = 0;
    return {CMUvLeft[comboIndex], CMUvLower[comboIndex], CMUvWidth, CMUvHeight};
  }

  static constexpr GuiRect H{0.73f, 0.68f, 0.16f, 0.16f, 366, 416, 144, 72};
  // The caption's atlas cell for a streak of one ("1 HIT", not "1 HITS"); same place and size.
  static constexpr int HSingleUvLeft = 0, HSingleUvLower = 900;
};

}  // namespace sk
