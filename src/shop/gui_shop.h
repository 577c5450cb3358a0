#pragma once
// GuiShop: the shop overlay of the in-level HUD, owned by the GuiManager (made through the HUD's
// IGuiShop maker). Opening darkens the level, shows the coin balance and the eight items, takes a
// snapshot of coins and upgrade levels and pauses the game (time scale 0, game state Shop); the
// buy dialog buys through Game at once, so several purchases fit in one visit; closing with OK
// keeps them, closing with Back restores the snapshot. Either way the game resumes at time scale
// 1.3. The shop writes nothing to the store: the next save takes the levels and coins.
//
// The sprites are built on the first opening, on the HUD batch at depth 9, with their words as
// texts over them (shop_lettering.h), and shown or hidden after that; the game type at that moment decides the layout (no coins, health or sword in a
// survival game, combo prices only in a story game) for the rest of the scene. Its routine runs on
// the GuiManager and dies with it.
#include <array>

#include "core/upgrade_levels.h"
#include "hud/gui_numbers.h"
#include "hud/i_gui_shop.h"
#include "platform/routine.h"
#include "shop/gui_shop_combo.h"
#include "shop/gui_shop_health.h"
#include "shop/gui_shop_info.h"
#include "shop/gui_shop_sword.h"

namespace sk {

class GuiElementData;
class GuiManager;
class SpriteUI;

class GuiShop : public IGuiShop {
 public:
  static constexpr float kDepth = 9;
  static constexpr float kTimeScaleAfter = 1.3f;
  static constexpr float kOpenFadeTime = 0.2f;
  static constexpr float kOpenFadeTo = 0.7f;
  static constexpr float kOpenDelay = 0.3f;
  static constexpr int kMaxKarma = 99999;
  static constexpr int kKarmaDigits = 5;

  GuiManager* Gui = nullptr;
  SpriteUI* DefaultSpriteUI = nullptr;
  GuiNumbers Karma;  // no digits in a survival game
  GuiShopHealth ButtonHealth;
  GuiShopSword ButtonSword;
  GuiShopInfo BuyScreen;
  std::array<GuiShopCombo, 6> ButtonCombo;
  // The words on the fixed plates: the coin caption (not in a survival game), the combo caption,
  // OK and Back.
  ShopText CoinsLabel, CombosLabel, DoneLabel, BackLabel;
  E_SwordLevel SaveSwordLevel = E_SwordLevel::One;
  E_HealthLevel SaveHealthlevel = E_HealthLevel::One;
  std::array<E_ComboLevel, 6> SaveComboLevels{};
  int SaveExperience = 0;
  bool Initialized = false;

  ~GuiShop() override;

  void Start(GuiManager& manager) override;
  void Show() override;
  void Hide(bool ok) override;
  void Hide();
  void Reset() override;
  void ShowShopInfo(bool showBuy, int ButtonIndex) override;
  void HideShopInfo(bool ok) override;
  void Refresh();
  void Initialize();

  bool IsOpen() const { return open_; }  // the opening routine has finished and the shop not closed
  bool Survival() const { return survival_; }

 private:
  TimedRoutine Opening();
  void ShowItems();
  void TakeSnapshot();
  void RestoreSnapshot();
  SpriteQuad* AddFixed(GuiElementData& element);
  void MakeLabels();
  void ShowLabels();
  void HideLabels();
  // The grid's words go while the buy dialog is open: drawn over every quad, they would show
  // through its panel.
  void HideGridWords();

  RoutineId opening_;
  bool survival_ = false;
  bool snapshotTaken_ = false;  // Back restores only a snapshot of this visit
  bool open_ = false;
};

// Installs the shop as the HUD's shop view.
void InstallGuiShop();

}  // namespace sk
