#pragma once
// The shop's health item: background, caption, the current health level as one digit and the
// price of the next level (no price in a survival game).
#include "shop/gui_shop_item.h"

namespace sk {

class GuiShopHealth : public GuiShopItem {
 public:
  static constexpr int kMaxLevel = 5;

  GuiNumbers Level;

  void Start(GuiManager& manager);
  void Show();
  void Hide();
};

}  // namespace sk
