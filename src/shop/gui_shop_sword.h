#pragma once
// The shop's sword item: background, and either caption and the price of the next sword level or,
// in a survival game, a lock in their place.
#include "shop/gui_shop_item.h"

namespace sk {

class GuiShopSword : public GuiShopItem {
 public:
  SpriteQuad* SpriteL = nullptr;  // the survival game's lock

  void Start(GuiManager& manager);
  void Show();
  void Hide();
  using GuiShopItem::HideMoney;
};

}  // namespace sk
