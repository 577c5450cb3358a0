#pragma once
// Atlas cells of the shop's icons and digits (pixels of the HUD atlas: left, lower edge counted
// from the top, width, height). The digit cell is glyph "0" of the strip every shop number uses.
namespace sk {

struct GuiShopIcons {
  struct Cell {
    int left, lower, width, height;
  };
  static constexpr Cell IconX{346, 924, 32, 30};      // a step on the light attack
  static constexpr Cell IconY{378, 924, 32, 30};      // a step on the heavy attack
  static constexpr Cell IconLock{410, 924, 32, 30};   // a step not yet bought
  static constexpr Cell IconBigLock{254, 744, 62, 64};
  static constexpr Cell Numbers{346, 894, 24, 26};
};

}  // namespace sk
