#include "menus/paused.h"

#include "core/i_mission.h"
#include "hud/gui_manager.h"
#include "menus/menu_nodes.h"
#include "menus/message_table.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "player/component_player.h"
#include "player/player.h"
#include "player/time_scaler.h"
#include "world/game.h"

namespace sk {

paused::~paused() { OnDestroy(); }

// The HUD's pause button reaches the pause menu through IGuiPause.
void paused::Awake() {
  s_paused = this;
  IGuiPause::SetInstance(this);
}

void paused::OnDestroy() {
  if (s_paused == this) s_paused = nullptr;
  if (IGuiPause::Instance() == this) IGuiPause::SetInstance(nullptr);
}

void paused::Update() {
  const Input& in = Input::Current();
  // A player taken away from the game (focus, minimise, pad pulled) comes back to a paused one.
  if (in.Interrupted() && !paused_) {
    Pause();
    return;
  }
  if (!in.GetButtonDown(E_VirtualButton::Pause)) return;
  if (paused_) Resume();
  else Pause();
}

// The open shop already holds the game still and takes the controls; a pause over it would
// resume the level behind the shop.
bool paused::ShopOpen() {
  const Game* g = Game::Instance();
  return g && g->GameState() == E_GameState::Shop;
}

void paused::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageTable<paused> table{{"Pause", &paused::Pause},
                                          {"Resume", &paused::Resume},
                                          {"ResumeButton", &paused::ResumeButton},
                                          {"SettingsButton", &paused::SettingsButton},
                                          {"SettingsBack", &paused::SettingsBack},
                                          {"Quit", &paused::Quit},
                                          {"PlayHover", &paused::PlayHover},
                                          {"PlaySFXHover", &paused::PlaySFXHover},
                                          {"PlayClick", &paused::PlayClick}};
  table.Dispatch(*this, id);
}

void paused::SetGameSpeed(float scale) {
  if (TimeScaler* t = TimeScaler::Instance()) {
    t->SetTimeScale(scale);
    // The scaler applies it in its own update; a menu opened after that update would otherwise
    // leave one more frame running at the old speed.
  }
  Time::SetTimeScale(scale);
}

void paused::Pause() {
  if (paused_ || ShopOpen()) return;
  if (ComponentPlayer* p = Player::Instance()) p->KapanUlan();
  SetGameSpeed(0);
  ShowNode(mobileInput, false);
  ShowNode(pauseMenuUI, true);
  ShowNode(hud, false);
  if (GuiManager* gui = GuiManager::Instance()) gui->OnPaused();
  paused_ = true;
}

void paused::Resume() {
  if (!paused_) return;
  SetGameSpeed(newTimeScale);
  ShowNode(mobileInput, true);
  ShowNode(pauseMenuUI, false);
  ShowNode(settingsMenuUI, false);
  ShowNode(hud, true);
  if (GuiManager* gui = GuiManager::Instance()) gui->OnResumed();
  if (ComponentPlayer* p = Player::Instance()) p->AcilUlan();
  paused_ = false;
}

void paused::SettingsButton() {
  ShowNode(pauseMenuUI, false);
  ShowNode(settingsMenuUI, true);
}
void paused::SettingsBack() {
  ShowNode(settingsMenuUI, false);
  ShowNode(pauseMenuUI, true);
}

void paused::Quit() { StartRoutine(QuitRoutine()); }

TimedRoutine paused::QuitRoutine() {
  SetGameSpeed(1);
  co_await WaitForSeconds(kQuitDelay);
  IMission::SetInstance(nullptr);
  if (Game* g = Game::Instance()) g->LoadMainMenu();
}

void paused::PlayHover() { PlayNodeSound(hoverSound); }
void paused::PlaySFXHover() { PlayNodeSound(sfxhoversound); }
void paused::PlayClick() { PlayNodeSound(clickSound); }

}  // namespace sk
