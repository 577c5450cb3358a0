#pragma once
// Small helpers the shop and score screens share for building their quads on the HUD batch.
#include <vector>

#include "hud_layout/gui_rect.h"
#include "platform/render/render_types.h"

namespace sk {

class GuiNumbers;
class SpriteUI;
struct SpriteQuad;

namespace shop {

// A quad at the rectangle's pixel corner and size, showing its atlas cell.
SpriteQuad* AddRect(SpriteUI& ui, const GuiRect& r, float depth);
// `count` digit quads of the rectangle's size; digit k's left edge is `firstLeft` + k × `step`
// pixels (a negative step lays them out leftwards). The glyph strip starts at the rectangle's
// atlas cell.
void AddDigits(SpriteUI& ui, GuiNumbers& numbers, const GuiRect& r, int count, int firstLeft, int step, float depth);
void SetColor(SpriteUI& ui, const std::vector<SpriteQuad*>& quads, Color color);
void ShowAll(SpriteUI& ui, const std::vector<SpriteQuad*>& quads);
void HideAll(SpriteUI& ui, const std::vector<SpriteQuad*>& quads);

}  // namespace shop
}  // namespace sk
