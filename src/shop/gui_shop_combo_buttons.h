#pragma once
// The shop's item grid: eight slots in two columns (health, sword, then the six combos; even
// slots on the left), each a background and a caption, and per combo its row of step icons, its
// big lock and its four price digits. Screen values are fractions of the screen (GuiRect rules:
// rounded up, -1 height = square); atlas values are pixels of the HUD atlas.
#include <array>

#include "hud_layout/gui_rect.h"
#include "hud_layout/hud_layout.h"

namespace sk {

struct GuiShopComboButtons {
  enum class E_Button : int { Money = 0, SwordLv = 1, Combo1 = 2, Combo2, Combo3, Combo4, Combo5, Combo6 };
  static constexpr int kSlots = 8;
  static constexpr int kCombos = 6;

  // Captions per slot: health, sword, combos 1 to 6.
  static constexpr std::array<int, kSlots> CUvLeft = {348, 348, 0, 0, 0, 0, 0, 0};
  static constexpr std::array<int, kSlots> CUvBottom = {956, 984, 634, 754, 724, 694, 664, 784};
  static constexpr int CUvWidth = 248;
  static constexpr int CUvHeight = 30;

  // Background of slot i.
  static GuiRect B(int slot) { return HudLayout::ShopSlot(slot); }
  // Caption of slot i.
  static GuiRect C(int slot) {
    static constexpr float kBottom[] = {0.766f, 0.56f, 0.42f, 0.28f};
    return {slot % 2 == 0 ? 0.166f : 0.532f, kBottom[Row(slot)], 0.248f, 0.04f, CUvLeft[Index(slot)],
            CUvBottom[Index(slot)], CUvWidth, CUvHeight, GuiRect::kCentre};
  }
  // First step icon of combo c (step j sits j icon widths to the right); the atlas is the X icon.
  static GuiRect Icons(int combo) {
    return {combo % 2 == 0 ? 0.178f : 0.546f, ComboBottom(combo), 0.024f, GuiRect::kSquare, 346, 924, 32, 30, GuiRect::kCentre};
  }
  // The big lock of combo c (combos 0 and 1 need no sword level and never show it).
  static GuiRect BigLock(int combo) {
    static constexpr float kLeft[] = {0, 0, 0.304f, 0.668f, 0.304f, 0.668f};
    static constexpr float kBottom[] = {0, 0, 0.38f, 0.38f, 0.24f, 0.24f};
    int c = ComboIndex(combo);
    return {kLeft[c], kBottom[c], 0.064f, GuiRect::kSquare, 254, 744, 62, 64, GuiRect::kCentre};
  }
  // The price digits of combo c: the left edge of the four-digit row (digit 0 is the rightmost).
  static GuiRect ComboNumbers(int combo) {
    return {combo % 2 == 0 ? 0.388f : 0.754f, ComboBottom(combo), 0.024f, GuiRect::kSquare, 346, 894, 24, 26, GuiRect::kCentre};
  }

 private:
  static int Index(int slot) { return slot < 0 ? 0 : (slot >= kSlots ? kSlots - 1 : slot); }
  static int Row(int slot) { return Index(slot) / 2; }
  static int ComboIndex(int combo) { return combo < 0 ? 0 : (combo >= kCombos ? kCombos - 1 : combo); }
  static float ComboBottom(int combo) {
    static constexpr float kBottom[] = {0.516f, 0.376f, 0.236f};
    return kBottom[ComboIndex(combo) / 2];
  }
};

}  // namespace sk
