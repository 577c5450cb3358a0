#pragma once
// One combo item of the shop: background, caption, a big lock while the sword level is below
// the combo's, one icon per combo step (X or Y by the step's button, a small lock for a step not
// yet bought) and, in a story game only, the price of the next combo level. The combo's steps
// come from the hero's combo table when the shop is built.
#include <vector>

#include "player/component_player.h"
#include "shop/gui_shop_combo_buttons.h"
#include "shop/gui_shop_item.h"

namespace sk {

class GuiShopCombo : public GuiShopItem {
 public:
  SpriteQuad* SpriteL = nullptr;  // big lock
  GuiNumbers Level;               // kept for the layout; the combo item never fills it
  int ComboIndex = 0;
  bool HasComboData = false;
  ComponentPlayer::Combo ComboData;
  std::vector<SpriteQuad*> ProgressSprites;  // one per combo step

  void Start(GuiManager& manager, int comboIndex);
  void Show();
  void Hide();
  void UpdateComboProgress();
  using GuiShopItem::HideMoney;

  // The sword level the combo needs (One when the combo table was missing).
  int RequiredSwordLevel() const { return HasComboData ? static_cast<int>(ComboData.SwordLevel) : 1; }
  bool Locked() const;
  int Slot() const { return ComboIndex + static_cast<int>(GuiShopComboButtons::E_Button::Combo1); }
};

}  // namespace sk
