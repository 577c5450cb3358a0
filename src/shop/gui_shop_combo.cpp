/*
 * Builds one combo's plate, caption and row of step icons, then redraws them from the current
 * sword and combo levels. Start copies the combo from the player and creates one icon per step, so
 * the icon list and the step list run in parallel. Show picks between a dimmed, locked look and
 * the normal one with its price, and UpdateComboProgress then chooses each icon. Start has to bind
 * the sprite batch first; until then Show, Hide and UpdateComboProgress do nothing.
 */
#include "shop/gui_shop_combo.h"

#include "hud/gui_manager.h"
#include "platform/log.h"
#include "player/player.h"
#include "shop/gui_shop_combo_buttons.h"
#include "shop/gui_shop_icons.h"
#include "shop/shop_quads.h"
#include "world/game.h"

namespace sk {
namespace {
void ShowIcon(SpriteUI& ui, SpriteQuad* quad, const GuiShopIcons::Cell& cell) {
  ui.SetSpriteUv(quad, cell.left, cell.lower, cell.width, cell.height);
  ui.ShowQuad(quad);
}
}  // namespace

void GuiShopCombo::Start(GuiManager& manager, int comboIndex) {
  ComboIndex = comboIndex;
  ComponentPlayer* player = Player::Instance();
  HasComboData = player && comboIndex >= 0 && comboIndex < ComponentPlayer::kComboCount;
  // Settled before Bind, so RequiredSwordLevel has its answer even if binding fails. Without the
  // data the item still gets its plate and caption, but no step icons.
  if (HasComboData)
    ComboData = player->PlayerComboAttacks[static_cast<size_t>(comboIndex)];
  else
    Log("ComboData is Null %d", comboIndex);
  if (!Bind(manager)) return;
  SpriteUI& ui = *DefaultSpriteUI;
  // Combos come after health and sword in the grid, so combo 0 uses slot 2 and combo 5 uses slot
  // 7.
  const int slot = comboIndex + static_cast<int>(GuiShopComboButtons::E_Button::Combo1);
  SpriteB = shop::AddRect(ui, GuiShopComboButtons::B(slot), kDepth);
  SpriteC = shop::AddRect(ui, GuiShopComboButtons::C(slot), kDepth);
  MakeCaption(GuiShopComboButtons::C(slot));
  SpriteL = shop::AddRect(ui, GuiShopComboButtons::BigLock(comboIndex), kDepth);
  Game* game = CurrentGame();
  if (game && game->GameType() == E_GameType::SinglePlayer) AddPrice(GuiShopComboButtons::ComboNumbers(comboIndex));
  ProgressSprites.clear();
  if (!HasComboData) return;
  const GuiRect icons = GuiShopComboButtons::Icons(comboIndex);
  const float w = static_cast<float>(icons.ScreenWidth()), h = static_cast<float>(icons.ScreenHeight());
  for (size_t j = 0; j < ComboData.ComboSteps.size(); ++j) {
    const GuiShopIcons::Cell& cell =
        ComboData.ComboSteps[j].AttackType == E_AttackType::X ? GuiShopIcons::IconX : GuiShopIcons::IconY;
    // Icons run rightwards without gaps: with a left edge of 220 and a width of 30, step 2 starts
    // at 280.
    Vec2 corner{static_cast<float>(icons.ScreenLeft()) + static_cast<float>(j) * w,
                static_cast<float>(icons.ScreenBottom())};
    ProgressSprites.push_back(ui.AddElement(corner, w, h, kDepth, cell.left, cell.lower, cell.width, cell.height));
  }
}

bool GuiShopCombo::Locked() const {
  Game* game = CurrentGame();
  // Without a game the sword counts as level 1, which locks any combo that needs more.
  const int sword = game ? game->EffectiveSwordLevel() : 1;
  return sword < RequiredSwordLevel();
}

void GuiShopCombo::Show() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.ShowQuad(SpriteB);
  if (Locked()) {
    // A combo the sword does not reach yet still says which it is: its name, dimmed, over a row of
    // step locks, and no price. (The big lock would cover the name.)
    ui.HideQuad(SpriteL);
    ui.ShowQuad(SpriteC);
    ui.SetQuadColor(SpriteC, GuiManager::DisabledColor);
    ShowCaption(Slot(), kShopCaptionColor * GuiManager::DisabledColor);
    // Every step gets a lock here, even one already bought, because the sword level rules out the
    // whole combo.
    for (SpriteQuad* q : ProgressSprites) ShowIcon(ui, q, GuiShopIcons::IconLock);
    HideMoney();
    return;
  }
  ui.HideQuad(SpriteL);
  ui.ShowQuad(SpriteC);
  // Undoes the dimming left by an earlier showing, when the combo was still locked.
  ui.SetQuadColor(SpriteC, Color::White());
  ShowCaption(Slot(), kShopCaptionColor);
  shop::ShowAll(ui, ProgressSprites);
  if (Game* game = CurrentGame())
    ShowPrice(game->ComboLevelMaxed(ComboIndex), game->NextComboPrice(ComboIndex), game->CouldBuyComboLevel(ComboIndex));
  // Comes after ShowAll because the icons may still carry the lock picture from an earlier
  // showing.
  UpdateComboProgress();
}

void GuiShopCombo::UpdateComboProgress() {
  if (!DefaultSpriteUI || !HasComboData) return;
  Game* game = CurrentGame();
  // A missing game or an index outside 0 to 5 counts as level 1, which also keeps the array access
  // in range.
  const int bought =
      EffectiveLevel(game && ComboIndex >= 0 && ComboIndex < 6 ? static_cast<int>(game->ComboLevel[static_cast<size_t>(ComboIndex)]) : 1);
  for (size_t j = 0; j < ProgressSprites.size() && j < ComboData.ComboSteps.size(); ++j) {
    const ComponentPlayer::ComboStep& step = ComboData.ComboSteps[j];
    // A step is open once the bought level reaches its own: at level 2, steps of levels 1 and 2
    // show their attack icon and a step of level 3 shows the lock.
    const GuiShopIcons::Cell& cell = bought < static_cast<int>(step.ComboLevel) ? GuiShopIcons::IconLock
                                     : step.AttackType == E_AttackType::X        ? GuiShopIcons::IconX
                                                                                 : GuiShopIcons::IconY;
    ShowIcon(*DefaultSpriteUI, ProgressSprites[j], cell);
  }
}

void GuiShopCombo::Hide() {
  if (!DefaultSpriteUI) return;
  SpriteUI& ui = *DefaultSpriteUI;
  ui.HideQuad(SpriteB);
  ui.HideQuad(SpriteC);
  ui.HideQuad(SpriteL);
  Caption.Hide();
  shop::HideAll(ui, ProgressSprites);
  HideMoney();
}

}  // namespace sk
