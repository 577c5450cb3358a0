/*
 * Builds HUD quads from layout rectangles and changes them in groups. One rectangle gives both the
 * pixel size and the atlas cell, so a quad's slot and its picture come from the same record. The
 * group helpers walk their list in order and do nothing for an empty one.
 */
#include "shop/shop_quads.h"

#include "hud/gui_numbers.h"
#include "hud/sprite_ui.h"

namespace sk::shop {

SpriteQuad* AddRect(SpriteUI& ui, const GuiRect& r, float depth) {
  return ui.AddElement(r.Corner(), static_cast<float>(r.ScreenWidth()), static_cast<float>(r.ScreenHeight()), depth,
                       r.UvLeft(), r.UvTop(), r.UvWidth(), r.UvHeight());
}

void AddDigits(SpriteUI& ui, GuiNumbers& numbers, const GuiRect& r, int count, int firstLeft, int step, float depth) {
  // The UV fields are overwritten while the quads are appended. With count 3, firstLeft 100 and
  // step -20 the left edges are 100, 80 and 60, so the first sprite added is the rightmost digit.
  numbers.UvLeft = r.UvLeft();
  numbers.UvTop = r.UvTop();
  numbers.UvWidth = r.UvWidth();
  numbers.UvHeight = r.UvHeight();
  const float w = static_cast<float>(r.ScreenWidth()), h = static_cast<float>(r.ScreenHeight());
  const float bottom = static_cast<float>(r.ScreenBottom());
  for (int k = 0; k < count; ++k)
    numbers.Sprites.push_back(ui.AddElement({static_cast<float>(firstLeft + k * step), bottom}, w, h, depth, r.UvLeft(),
                                            r.UvTop(), r.UvWidth(), r.UvHeight()));
}

void SetColor(SpriteUI& ui, const std::vector<SpriteQuad*>& quads, Color color) {
  for (SpriteQuad* q : quads) ui.SetQuadColor(q, color);
}

void ShowAll(SpriteUI& ui, const std::vector<SpriteQuad*>& quads) {
  for (SpriteQuad* q : quads) ui.ShowQuad(q);
}

void HideAll(SpriteUI& ui, const std::vector<SpriteQuad*>& quads) {
  for (SpriteQuad* q : quads) ui.HideQuad(q);
}

}  // namespace sk::shop
