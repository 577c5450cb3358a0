#pragma once
// Where the shop's numbers sit outside the combo rows: the health level digit, the health and
// sword prices (four digits, the given left edge is that of the highest digit), and the coin
// balance, whose digit 0 sits at the caption's number anchor and grows leftwards. All show the
// glyphs of GuiShopIcons::Numbers.
#include "hud_layout/gui_rect.h"

namespace sk {

struct GuiShopNumberRecords {
  static GuiRect HealthLevel() { return {0.342f, 0.778f, 0.022f, 0.03f, 346, 894, 24, 26, GuiRect::kCentre}; }
  static GuiRect HealthNumbers() { return {0.388f, 0.778f, 0.024f, 0.03f, 346, 894, 24, 26, GuiRect::kCentre}; }
  static GuiRect SwordNumbers() { return {0.754f, 0.778f, 0.024f, GuiRect::kSquare, 346, 894, 24, 26, GuiRect::kCentre}; }
  // The coin balance's digit rectangle (its height is a plain fraction, not the square rule).
  static GuiRect KarmaNumbers() { return {0.444f, 0.865f, 0.03f, 0.034f, 346, 894, 24, 26, GuiRect::kCentre}; }
  // The sword item's lock in a survival game, in place of caption and price.
  static GuiRect SwordLock() { return {0.668f, 0.55f, 0.06f, GuiRect::kSquare, 254, 744, 62, 64, GuiRect::kCentre}; }
};

}  // namespace sk
