/*
 * Builds the quads and texts of the buy dialog once, then shows or hides them per item. Start must
 * run first: it stores the sprite batch and the quad pointers that Show and Hide work on, and
 * without a batch both leave the screen alone. Show picks the item's artwork and words by index
 * and decides whether the buying part appears; Hide clears the flags and takes the dialog off
 * again.
 */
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
  // Item 0 supplies the starting rectangle. Show changes the texture coordinates but not the place
  // or size, so these stay item 0's whichever item is chosen.
  SpriteC = shop::AddRect(ui, GuiShopBuyInfo::C(0), kDepth);
  SpriteI = shop::AddRect(ui, GuiShopBuyInfo::I(0), kDepth);
  SpriteBuy = shop::AddRect(ui, GuiShopBuyInfo::Buy(), kDepth);
  Caption.Make(ui, GuiShopBuyInfo::C(0), 0.95f, kShopCaptionColor);
  Description.Make(ui, GuiShopBuyInfo::I(0), 0.42f, kShopTextColor);
  BuyLabel.Make(ui, GuiShopBuyInfo::BuyLabel(), 0.9f, kShopBuyColor);
  Question.Make(ui, GuiShopBuyInfo::Question(), 0.7f, kShopTextColor);
  BackLabel.Make(ui, GuiShopBuyInfo::BackLabel(), 0.6f, kShopLabelColor);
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
  Caption.Set(ShopWord(ShopItemCaption(buttonIndex)));
  Description.Set(ShopItemDescription(buttonIndex));
  BuyLabel.Set(ShopWord(E_ShopWord::Buy));
  Question.Set(ShopWord(E_ShopWord::BuyQuestion));
  BackLabel.Set(ShopWord(E_ShopWord::Back));
  for (ShopText* t : {&Caption, &Description, &BackLabel}) t->Show();
  for (ShopText* t : {&BuyLabel, &Question}) {
    if (showBuy)
      t->Show();
    else
      t->Hide();
  }
  visible_ = true;
}

void GuiShopInfo::Hide(bool) { Hide(); }

void GuiShopInfo::Hide() {
  // Cleared ahead of the batch check, so Visible reads false after Hide whether or not there is a
  // batch.
  visible_ = false;
  BuyShown = false;
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  for (SpriteQuad* q : {SpriteS, SpriteB, SpriteC, SpriteI, SpriteBuy}) ui.HideQuad(q);
  for (ShopText* t : {&Caption, &Description, &BuyLabel, &Question, &BackLabel}) t->Hide();
}

}  // namespace sk
