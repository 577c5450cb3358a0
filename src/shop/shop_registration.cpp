/*
 * Registers the score manager first, then installs the shop.
 */
#include "shop/shop_registration.h"

#include "shop/gui_shop.h"
#include "shop/score_manager.h"

namespace sk {

void RegisterShopComponents() {
  RegisterScoreManagerComponent();
  InstallGuiShop();
}

}  // namespace sk
