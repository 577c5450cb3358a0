// ComponentPlayer: what the hero's own actions change (the chain, the statistics, the end of the
// level on death), healing to full health, and the HUD shop buttons.
#include <algorithm>

#include "core/agent.h"
#include "core/agent_action.h"
#include "core/agent_action_attack.h"
#include "platform/game_time.h"
#include "player/component_player.h"
#include "player/i_player_hud.h"
#include "world/achievements.h"
#include "world/game.h"
#include "world/mission.h"

namespace sk {

namespace {
constexpr float kHealDelay = 1.5f;
constexpr float kHealPerSecond = 33;
}  // namespace

void ComponentPlayer::HandleAction(AgentAction* action) {
  if (!action || !Owner) return;
  IWorldState* ws = Owner->WorldState.get();
  Game* game = Game::Instance();
  switch (action->Type) {
    case AgentAction::E_Type::E_ATTACK:
      CurrentAttackAction = static_cast<AgentActionAttack*>(action);
      if (ws) ws->SetWSProperty(E_PropKey::E_ALERTED, true);
      break;
    case AgentAction::E_Type::E_INJURY:
      if (ws) ws->SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
      ClearCombo();
      if (game) {
        game->SetHits(0);
        game->NumberOfInjuries += 1;
      }
      break;
    case AgentAction::E_Type::E_DEATH: {
      if (ws) ws->SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
      ClearCombo();
      int deaths = 0;
      if (game) {
        game->SetHits(0);
        game->SetNumberOfDeath(game->NumberOfDeath() + 1);
        deaths = game->NumberOfDeath();
      }
      if (Mission* mission = Mission::Instance()) mission->EndOfMission(false);
      if (deaths >= 100)
        Achievements::UnlockAchievement(2);
      else if (deaths >= 50)
        Achievements::UnlockAchievement(1);
      break;
    }
    default:
      break;
  }
}

// The attack handed to the animation layer is over once it has left the active state or left
// this hero's blackboard (a retired action goes back to the pool shared with every actor).
bool ComponentPlayer::CurrentAttackStillActive() const {
  if (!CurrentAttackAction || !CurrentAttackAction->IsActive() || !Owner) return false;
  const std::vector<AgentAction*>& active = Owner->BlackBoard.m_ActiveActions;
  return std::find(active.begin(), active.end(), CurrentAttackAction) != active.end();
}

void ComponentPlayer::AddExperience(int exp, float) {
  if (Game* game = Game::Instance()) game->SetMoney(game->Money() + exp);
}

void ComponentPlayer::HealToFullHealth() {
  // A second call restarts the climb rather than running two at once.
  if (healing_) StopRoutine(healing_);
  healing_ = StartRoutine(HealingUp());
}

TimedRoutine ComponentPlayer::HealingUp() {
  co_await WaitForSeconds(kHealDelay);
  if (!Owner) co_return;
  BlackBoard& bb = Owner->BlackBoard;
  // One point over the top, clamped away at the end, so rounding never leaves the bar short.
  float left = bb.RealMaxHealth() - bb.Health + 1;
  while (left > 0) {
    const float step = std::min(kHealPerSecond * Time::DeltaTime(), left);
    left -= step;
    bb.Health += step;
    RefreshHealthBar();
    co_await EndOfFrame();
  }
  bb.Health = std::min(bb.Health, bb.RealMaxHealth());
  RefreshHealthBar();
  healing_ = {};
}

void ComponentPlayer::Teleport(Handle<sk::Teleport> destination) {
  if (!Owner) return;
  Owner->BlackBoard.SetStop(true);
  Owner->BlackBoard.TeleportDestination = destination;
  if (Owner->WorldState) Owner->WorldState->SetWSProperty(E_PropKey::E_TELEPORT, true);
}

void ComponentPlayer::ShopOpen() {
  if (PlayerHud* hud = PlayerHud::Instance()) hud->ShowShop();
  Controls.SwitchToShopMode();
}

void ComponentPlayer::KapanUlan() { Controls.DisableInput(); }
void ComponentPlayer::AcilUlan() { Controls.EnableInput(); }

void ComponentPlayer::UpdateHudButtons() {
  using B = PlayerControls::E_ButtonsName;
  PlayerHud* hud = PlayerHud::Instance();
  Game* game = Game::Instance();
  if (Controls.IsDownFirst(B::Shop)) {
    if (hud) hud->ShowShop();
    Controls.SwitchToShopMode();
    return;
  }
  if (Controls.IsDownFirst(B::InGameMenu)) {
    if (hud) hud->ShowIngameMenu();
    return;
  }
  if (!game || game->GameState() != E_GameState::Shop) return;
  // The first button pressed this frame, in the screen's order.
  for (int i = static_cast<int>(B::ShopOk); i <= static_cast<int>(B::ShopInfoBack); ++i) {
    const B button = static_cast<B>(i);
    if (!Controls.IsDownFirst(button)) continue;
    if (hud) hud->PlayButtonSound();
    switch (button) {
      case B::ShopOk:
      case B::ShopCancel:
        if (hud) hud->HideShop(button == B::ShopOk);
        Controls.SwitchToCombatMode();
        break;
      case B::ShopHealth:
        if (hud) hud->ShowShopInfo(game->CouldBuyHealthLevel(), 0);
        Controls.SwitchToShopBuyMode(game->CouldBuyHealthLevel());
        break;
      case B::ShopSword:
        if (hud) hud->ShowShopInfo(game->CouldBuySwordLevel(), 1);
        Controls.SwitchToShopBuyMode(game->CouldBuySwordLevel());
        break;
      case B::ShopInfoBuy:
      case B::ShopInfoBack:
        if (hud) hud->HideShopInfo(button == B::ShopInfoBuy);
        Controls.SwitchToShopMode();
        break;
      default: {
        // A combo item; one whose sword the player lacks only clicks.
        const int k = i - static_cast<int>(B::ShopCombo1);
        if (game->EffectiveSwordLevel() >= static_cast<int>(PlayerComboAttacks[static_cast<size_t>(k)].SwordLevel)) {
          const bool canBuy = game->CouldBuyComboLevel(k);
          if (hud) hud->ShowShopInfo(canBuy, k + 2);
          Controls.SwitchToShopBuyMode(canBuy);
        }
        break;
      }
    }
    return;
  }
}

}  // namespace sk
