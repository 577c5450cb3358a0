/*
 * Turns the table's screen fractions into whole pixels at the current screen size.
 */
#include "shop/gui_score_table.h"

#include "hud_layout/gui_rect.h"
#include "hud_layout/hud_screen.h"

namespace sk {

int GuiScoreTable::Left(const Column& c) { return GuiRect::CeilPixels(c.left, HudScreen::Width()); }
int GuiScoreTable::Bottom(const Column& c, int row) {
  // Base and row height are rounded separately, keeping rows evenly spaced: 720 pixels high, 29.52
  // becomes 30 and row 2 sits 60 lower.
  return GuiRect::CeilPixels(c.bottom, HudScreen::Height()) - row * GuiRect::CeilPixels(RowHeight, HudScreen::Height());
}
int GuiScoreTable::DigitWidth(const Column& c) { return GuiRect::CeilPixels(c.digitWidth, HudScreen::Width()); }
int GuiScoreTable::DigitHeight(const Column& c) { return GuiRect::CeilPixels(c.digitHeight, HudScreen::Height()); }

}  // namespace sk
