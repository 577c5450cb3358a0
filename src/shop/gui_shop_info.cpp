#include "shop/gui_shop_info.h"

#include "hud/gui_manager.h"
#include "shop/gui_shop_buy_info.h"
#include "shop/shop_quads.h"

namespace sk {

void GuiShopInfo::Start(GuiManager& manager) {
  DefaultSpriteUI = manager.DefaultSpriteUI.Get();
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  SpriteS = shop::AddRect(ui, GuiShopBuyInfo::S(), kDepth);
  SpriteB = shop::AddRect(ui, GuiShopBuyInfo::B(), kDepth);
  SpriteC = shop::AddRect(ui, GuiShopBuyInfo::C(0), kDepth);
  SpriteI = shop::AddRect(ui, GuiShopBuyInfo::I(0), kDepth);
  SpriteBuy = shop::AddRect(ui, GuiShopBuyInfo::Buy(), kDepth);
}

void GuiShopInfo::Show(bool showBuy, int buttonIndex) {
  ButtonIndex = buttonIndex;
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.ShowQuad(SpriteS);
  ui.ShowQuad(SpriteB);
  const GuiRect c = GuiShopBuyInfo::C(buttonIndex), i = GuiShopBuyInfo::I(buttonIndex);
  ui.SetSpriteUv(SpriteC, c.UvLeft(), c.UvTop(), c.UvWidth(), c.UvHeight());
  ui.SetSpriteUv(SpriteI, i.UvLeft(), i.UvTop(), i.UvWidth(), i.UvHeight());
  ui.ShowQuad(SpriteC);
  ui.ShowQuad(SpriteI);
  BuyShown = showBuy;
  if (showBuy)
    ui.ShowQuad(SpriteBuy);
  else
    ui.HideQuad(SpriteBuy);
  visible_ = true;
}

void GuiShopInfo::Hide(bool) { Hide(); }

void GuiShopInfo::Hide() {
  visible_ = false;
  BuyShown = false;
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  for (SpriteQuad* q : {SpriteS, SpriteB, SpriteC, SpriteI, SpriteBuy}) ui.HideQuad(q);
}

}  // namespace sk
