/*
 * Drives a menu screen by messages: HandleMessage maps each name to a method, which switches nodes
 * on or off, starts a routine, plays a sound or calls on Game or the engine. Awake decides which
 * resume entries show, and Start then closes the gaps they leave, so the order of the two matters.
 * The music fade, the particles and the coming-soon note run as timed routines beside the
 * messages.
 */
#include "menus/main_menu.h"

#include <algorithm>
#include <vector>

#include "core/enum_names.h"
#include "menus/menu_nodes.h"
#include "menus/message_table.h"
#include "platform/audio/audio_source.h"
#include "platform/clips/clip_player.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/key_value_store.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"
#include "world/game.h"

namespace sk {
namespace {

KeyValueStore* Store() { return Engine::Current()->Store(); }

// Without a Game instance the request is dropped silently.
void NewGameAt(E_GameDifficulty difficulty) {
  if (Game* g = Game::Instance()) g->StartNewGame(difficulty);
}

// Whether the slot a resume entry loads holds a save (what Game::IsResumePossible asks, read
// from the store so that the menu needs no Game to decide).
bool SlotSaved(E_GameType type) {
  KeyValueStore* s = Store();
  // The key is the enum name followed by SaveExist, so each slot has its own flag; a missing store
  // or key counts as no save.
  return s && s->GetInt(std::string(EnumName(type)) + "SaveExist", 0) == 1;
}

}  // namespace

void MainMenu::Awake() {
  // Each resume entry shows exactly when the slot its flow loads holds a save: the story resume
  // loads the SinglePlayer slot, the survival resume the Survival slot.
  ShowNode(ResumeGameButton, SlotSaved(E_GameType::SinglePlayer));
  ShowNode(ResumeSurvivalButton, SlotSaved(E_GameType::Survival));
}

// Measures the authored offsets and overwrites them, so it must run once per loaded scene: had the
// top entry been hidden, a second run would find two entries at the same y and measure a step of
// 0.
void MainMenu::CloseUpColumn() {
  SceneNode* resume = ResumeGameButton.Get();
  const UiWidget* like = resume ? resume->GetComponent<UiWidget>() : nullptr;
  Engine* engine = Engine::Current();
  if (!like || !engine) return;
  // The column: the siblings placed as the resume entry is, from the same anchor and edge.
  SceneNode* parent = resume->Parent();
  // An entry at the top level has no parent node; its siblings are then the engine's roots.
  const int count = parent ? parent->ChildCount() : engine->RootCount();
  std::vector<UiWidget*> column;
  for (int i = 0; i < count; ++i) {
    UiWidget* w = (parent ? parent->Child(i) : engine->Root(i))->GetComponent<UiWidget>();
    // Inactive buttons are collected too, because the spacing is measured on the full layout,
    // hidden entries included.
    if (w && w->Kind() == UiWidget::E_Kind::Button && w->anchor == like->anchor && w->pivot == like->pivot &&
        w->offset.x == like->offset.x)
      column.push_back(w);
  }
  // A single entry has no neighbour to measure the step from.
  if (column.size() < 2) return;
  // The larger y comes first, so front() is the top entry; entries at equal y keep their sibling
  // order.
  std::stable_sort(column.begin(), column.end(), [](const UiWidget* a, const UiWidget* b) { return a->offset.y > b->offset.y; });
  const float top = column.front()->offset.y;
  // Only the first gap is measured, so the column is expected to be evenly spaced.
  const float step = column[0]->offset.y - column[1]->offset.y;
  int shown = 0;
  // Hidden entries use up no slot. With y values 100, 60, 20 and -20 and the second entry hidden,
  // the step is 40 and the shown ones land at 100, 60 and 20.
  for (UiWidget* w : column)
    if (w->Node().ActiveSelf()) w->offset.y = top - step * static_cast<float>(shown++);
}

void MainMenu::Start() {
  CloseUpColumn();  // once the whole scene is live: the entries are nodes of their own
  if (SceneNode* n = CameraAnimator.Get())
    if (auto* clips = n->GetComponent<ClipPlayer>()) clips->SetEnabled(false);
  StartRoutine(FadeInMusic());
  StartRoutine(ShowParticles());
}

// The volume rises by 4 per second, so the fade takes about a quarter of a second; with frames of
// 0.1 s it goes 0, 0.4, 0.8 and is then clamped to 1, which ends the loop.
TimedRoutine MainMenu::FadeInMusic() {
  AudioSource* music = Music.Get();
  if (!music) co_return;
  music->volume = 0;
  while (music->volume < kMaxMusicVolume) {
    co_await NextFrame();
    // The reference is resolved again after each wait, because the audio source may have gone
    // while the routine was suspended.
    if (!(music = Music.Get())) co_return;
    music->volume = std::min(music->volume + kMusicFadeSpeed * Time::DeltaTime(), kMaxMusicVolume);
  }
}

TimedRoutine MainMenu::ShowParticles() {
  co_await WaitForSeconds(particleTime);
  ShowNode(Particles, true);
}

TimedRoutine MainMenu::ShowComingSoon() {
  ShowNode(ComingSoon, true);
  co_await WaitForSeconds(1);
  ShowNode(ComingSoon, false);
}

void MainMenu::HandleMessage(MessageId id, const MessageArg&) {
  // The strings are what senders use and are independent of the C++ names, so renaming a method
  // must leave its string alone.
  static const MessageTable<MainMenu> table{
      {"StartResumeGame", &MainMenu::StartResumeGame},
      {"StartNewEasyGame", &MainMenu::StartNewEasyGame},
      {"StartNewNormalGame", &MainMenu::StartNewNormalGame},
      {"StartNewHardGame", &MainMenu::StartNewHardGame},
      {"PlayCampaign", &MainMenu::PlayCampaign},
      {"NewGame", &MainMenu::NewGame},
      {"StartNewGame", &MainMenu::StartNewGame},
      {"DisableNewGame", &MainMenu::DisableNewGame},
      {"DisablePlayCampaign", &MainMenu::DisablePlayCampaign},
      {"ComingSoonShow", &MainMenu::ComingSoonShow},
      {"AreYouSure", &MainMenu::AreYouSure},
      {"No", &MainMenu::No},
      {"Yes", &MainMenu::Yes},
      {"StartNewGameNo", &MainMenu::StartNewGameNo},
      {"StartNewGameYes", &MainMenu::StartNewGameYes},
      {"DisableAll", &MainMenu::DisableAll},
      {"GamePanel", &MainMenu::GamePanel},
      {"VideoPanel", &MainMenu::VideoPanel},
      {"ControlsPanel", &MainMenu::ControlsPanel},
      {"KeyBindingsPanel", &MainMenu::KeyBindingsPanel},
      {"MovementPanel", &MainMenu::MovementPanel},
      {"CombatPanel", &MainMenu::CombatPanel},
      {"GeneralPanel", &MainMenu::GeneralPanel},
      {"PlayHover", &MainMenu::PlayHover},
      {"PlaySFXHover", &MainMenu::PlaySFXHover},
      {"PlayClick", &MainMenu::PlayClick}};
  table.Dispatch(*this, id);
}

void MainMenu::StartResumeGame() {
  if (Game* g = Game::Instance()) g->ResumeSinglePlayer();
}
void MainMenu::StartNewEasyGame() { NewGameAt(E_GameDifficulty::Easy); }
void MainMenu::StartNewNormalGame() { NewGameAt(E_GameDifficulty::Normal); }
void MainMenu::StartNewHardGame() {
  NewGameAt(E_GameDifficulty::Hard);
  // Only the hard start writes this marker; the easy and normal starts go no further than
  // NewGameAt.
  if (KeyValueStore* s = Store()) {
    s->SetString("ResumeGameButtonCheck", "Active");
    s->RequestSavePoint();
  }
}

void MainMenu::PlayCampaign() {
  ShowNode(areYouSure, false);
  ShowNode(playCampaign, true);
}
void MainMenu::NewGame() {
  ShowNode(startANewGame, true);
  ShowNode(playCampaign, false);
}
// startNewGame and startANewGame are different nodes: NewGame opens the second, and this step
// replaces it with the first.
void MainMenu::StartNewGame() {
  ShowNode(startNewGame, true);
  ShowNode(playCampaign, false);
  ShowNode(startANewGame, false);
}
void MainMenu::DisableNewGame() { ShowNode(startANewGame, false); }
void MainMenu::DisablePlayCampaign() {
  ShowNode(playCampaign, false);
  ShowNode(startANewGame, false);
}
void MainMenu::ComingSoonShow() { StartRoutine(ShowComingSoon()); }
void MainMenu::AreYouSure() {
  ShowNode(areYouSure, true);
  ShowNode(playCampaign, false);
  ShowNode(startANewGame, false);
}
void MainMenu::No() {
  ShowNode(areYouSure, false);
  ShowNode(startANewGame, false);
}
// Asks the engine to quit, whereas the similarly named StartNewGameYes only hides a dialog.
void MainMenu::Yes() { Engine::Current()->RequestQuit(0); }
void MainMenu::StartNewGameNo() {
  ShowNode(startANewGame, false);
  ShowNode(playCampaign, false);
}
void MainMenu::StartNewGameYes() { ShowNode(startANewGame, false); }
void MainMenu::DisableAll() {
  ShowNode(areYouSure, false);
  ShowNode(playCampaign, false);
  ShowNode(startANewGame, false);
}

// Two groups of settings panels: Controls / Video / Game / Key bindings, and Movement / Combat /
// General. A panel's button shows it and its underline and hides the others of its group.
void MainMenu::ShowSettingsPanel(int group, int index) {
  // The row number is the index passed by the panel methods below, so reordering rows here
  // requires the same change there.
  const NodeHandle first[4][2] = {
      {PanelControls, lineControls}, {PanelVideo, lineVideo}, {PanelGame, lineGame}, {PanelKeyBindings, lineKeyBindings}};
  const NodeHandle second[3][2] = {{PanelMovement, lineMovement}, {PanelCombat, lineCombat}, {PanelGeneral, lineGeneral}};
  const int count = group == 0 ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    const NodeHandle* entry = group == 0 ? first[i] : second[i];
    // ShowSettingsPanel(1, 2) shows PanelGeneral with lineGeneral, hides the Movement and Combat
    // pairs and leaves group 0 as it was.
    ShowNode(entry[0], i == index);
    ShowNode(entry[1], i == index);
  }
}

void MainMenu::ControlsPanel() { ShowSettingsPanel(0, 0); }
void MainMenu::VideoPanel() { ShowSettingsPanel(0, 1); }
void MainMenu::GamePanel() { ShowSettingsPanel(0, 2); }
void MainMenu::KeyBindingsPanel() { ShowSettingsPanel(0, 3); }
void MainMenu::MovementPanel() { ShowSettingsPanel(1, 0); }
void MainMenu::CombatPanel() { ShowSettingsPanel(1, 1); }
void MainMenu::GeneralPanel() { ShowSettingsPanel(1, 2); }

void MainMenu::PlayHover() { PlayNodeSound(hoverSound); }
void MainMenu::PlaySFXHover() { PlayNodeSound(sfxhoversound); }
void MainMenu::PlayClick() { PlayNodeSound(clickSound); }

}  // namespace sk
