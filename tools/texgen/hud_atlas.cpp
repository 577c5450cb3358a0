#include <cmath>

#include "textures.h"

namespace texgen {
namespace {

struct Rect {
  int left, lower, width, height;  // pixels from the atlas's top-left, lower edge (y down)
};

// Where the HUD's elements point into the atlas (the layout table of the HUD).
const Rect kRoundButtons[] = {{364, 114, 114, 114}, {364, 228, 114, 114}, {364, 342, 114, 114}, {484, 228, 114, 114}};
const Rect kJoystick{192, 170, 170, 170};
const Rect kPanels[] = {{388, 624, 58, 66},  {336, 742, 154, 44}, {0, 418, 360, 98},  {0, 320, 360, 72},
                        {0, 246, 360, 72},   {348, 824, 140, 40}, {0, 824, 230, 40},  {330, 694, 180, 40},
                        {528, 762, 160, 40}, {405, 940, 227, 47}, {16, 940, 227, 47}, {799, 940, 227, 47},
                        {586, 88, 398, 118}};
const Rect kNumbers[] = {{252, 782, 26, 36}, {0, 496, 50, 76}};
const Rect kShopStrips{0, 1024, 800, 30};  // the shop background rows 994..1024

}  // namespace

Canvas PaintHudAtlas() {
  Canvas c(1024, 1024);
  const Rgb ink{0.06f, 0.06f, 0.08f}, steel{0.78f, 0.8f, 0.84f}, ember{0.9f, 0.52f, 0.14f};
  for (const Rect& r : kPanels) {
    int top = r.lower - r.height;
    c.FillRect(r.left, top, r.left + r.width, r.lower, ink, 0.8f);
    c.FillRect(r.left, top, r.left + r.width, top + 2, ember);
    c.FillRect(r.left, r.lower - 2, r.left + r.width, r.lower, ember, 0.6f);
  }
  for (const Rect& r : kRoundButtons) {
    float cx = static_cast<float>(r.left) + r.width * 0.5f, cy = static_cast<float>(r.lower) - r.height * 0.5f;
    float rad = r.width * 0.5f - 2;
    c.FillCircle(cx, cy, rad, ink, 0.55f);
    c.Ring(cx, cy, rad, 5, steel, 0.9f);
    c.Ring(cx, cy, rad - 8, 2, ember, 0.8f);
  }
  {
    const Rect& r = kJoystick;
    float cx = static_cast<float>(r.left) + r.width * 0.5f, cy = static_cast<float>(r.lower) - r.height * 0.5f;
    c.FillCircle(cx, cy, r.width * 0.5f - 2, ink, 0.35f);
    c.Ring(cx, cy, r.width * 0.5f - 2, 4, steel, 0.7f);
  }
  for (const Rect& r : kNumbers) c.FillRect(r.left, r.lower - r.height, r.left + r.width, r.lower, steel, 0.9f);
  {
    const Rect& r = kShopStrips;
    c.FillRect(r.left, r.lower - r.height, r.left + r.width, r.lower, Rgb{0.1f, 0.09f, 0.1f}, 0.85f);
  }
  // A solid white corner for plain-colour quads (bars, flashes).
  c.FillRect(1008, 0, 1024, 16, Rgb{1, 1, 1});
  return c;
}

}  // namespace texgen
