#pragma once
#include "canvas.h"

namespace texgen {

// Tiling level surfaces, 512 x 512: each repeats seamlessly in both directions.
Canvas PaintFloorStone();   // staggered flagstones with mortar joints
Canvas PaintWallPlanks();   // vertical dark wooden planks with grain
Canvas PaintGroundDirt();   // packed earth with pebbles
Canvas PaintWallStone();    // coursed castle blocks of two heights
Canvas PaintFloorBoards();  // long boards with staggered butt joints
Canvas PaintGroundGrass();  // short grass with bare patches
Canvas PaintWallPlaster();  // lime plaster between timber posts and a rail
// The HUD atlas placeholder, 1024 x 1024: panels, round buttons and bars where the HUD's
// element rectangles point, so every element shows something until the real art exists.
Canvas PaintHudAtlas();

}  // namespace texgen
