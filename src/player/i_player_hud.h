#pragma once
// The in-game HUD (GuiManager) as the hero's component and controls use it: the combo chain, the
// shop screens and their button sound, and press/release notices of the HUD's touch buttons. The
// health bar goes through GameLinks::hud. The HUD registers itself while it lives; with none (menus,
// tests, a scene without HUD) every call is skipped.
#include <vector>

#include "core/actor_enums.h"
#include "player/player_controls.h"

namespace sk {

class PlayerHud {
 public:
  virtual ~PlayerHud() = default;
  virtual void ShowComboProgress(const std::vector<E_AttackType>& progress) = 0;
  virtual void ShowShop() = 0;
  virtual void HideShop(bool saveResult) = 0;
  virtual void ShowShopInfo(bool showBuy, int buttonIndex) = 0;
  virtual void HideShopInfo(bool ok) = 0;
  virtual void PlayButtonSound() = 0;
  virtual void ShowIngameMenu() = 0;  // the pause picture was touched
  virtual void ButtonDown(PlayerControls::E_ButtonsName button) = 0;
  virtual void ButtonUp(PlayerControls::E_ButtonsName button) = 0;
  virtual void ResetControls() = 0;

  static PlayerHud* Instance() { return s_instance; }
  static void SetInstance(PlayerHud* hud) { s_instance = hud; }

 private:
  inline static PlayerHud* s_instance = nullptr;
};

}  // namespace sk
