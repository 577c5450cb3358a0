/*
 * Starts chapters and survival runs in answer to menu messages. Both survival entries end in
 * DojoRoutine, which waits briefly, starts the overlay fade as a second routine beside itself,
 * waits again and then calls Game. The argument-free messages are tried in the table first;
 * StartChapter is tested afterwards because it needs an integer.
 */
#include "menus/main_menu_old.h"

#include <algorithm>

#include "menus/menu_nodes.h"
#include "menus/message_table.h"
#include "platform/game_time.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/scene_node.h"
#include "world/game.h"

namespace sk {

void MainMenuOld::Awake() { ShowNode(Loading, false); }

void MainMenuOld::Start() {
  // Assets no longer referenced go with the scene change itself (the caches keep only data).
  if (Game* g = Game::Instance()) g->SetGameState(E_GameState::MainMenu);
}

void MainMenuOld::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageTable<MainMenuOld> table{{"StartDojo", &MainMenuOld::StartDojo},
                                               {"StartResumeDojo", &MainMenuOld::StartResumeDojo},
                                               {"StartChaptersSubMenu", &MainMenuOld::StartChaptersSubMenu}};
  if (table.Dispatch(*this, id)) return;
  static const MessageId kChapter = Intern("StartChapter");
  if (id == kChapter && arg.kind == MessageArg::E_Kind::Int) StartChapter(arg.i);
}

void MainMenuOld::StartDojo() { StartRoutine(StartNewDojo()); }
void MainMenuOld::StartResumeDojo() { StartRoutine(StartResumeDojoRoutine()); }

void MainMenuOld::StartChaptersSubMenu() {
  // Looks the buttons up and changes nothing: locking is the chapter buttons' own business.
  int unlocked = 0;
  if (Game* g = Game::Instance()) unlocked = g->GetUnlockedMission();
  // The smallest bound keeps Chapter[i] in range: with 9 unlocked and 5 buttons listed, count is
  // min(9, 7, 5) = 5.
  int count = std::min({unlocked, kChapterCount, static_cast<int>(Chapter.size())});
  for (int i = 0; i < count; ++i)
    if (SceneNode* n = Chapter[i].Get()) (void)n->GetComponent<UiButton>();
}

void MainMenuOld::StartChapter(int index) {
  if (Game* g = Game::Instance()) g->StartChapterMode(index);
}

TimedRoutine MainMenuOld::StartNewDojo() { return DojoRoutine(false); }
TimedRoutine MainMenuOld::StartResumeDojoRoutine() { return DojoRoutine(true); }

TimedRoutine MainMenuOld::DojoRoutine(bool resume) {
  MenuState = E_MenuState::Busy;
  co_await WaitForSeconds(0.1f);
  // Not awaited, so the fade overlaps the 0.3 s wait below; at 10 per second it needs about 0.1 s
  // and normally ends before Game is called.
  StartRoutine(FadeInLoading());
  co_await WaitForSeconds(0.3f);
  if (Game* g = Game::Instance()) {
    if (resume) g->ResumeSurvivalMode();
    else g->StartSurvivalMode();
  }
}

TimedRoutine MainMenuOld::FadeInLoading() {
  ShowNode(Loading, true);
  SceneNode* n = Loading.Get();
  UiImage* overlay = n ? n->GetComponent<UiImage>() : nullptr;
  if (!overlay) co_return;
  overlay->color = Color{1, 1, 1, 1};
  float alpha = 0;
  overlay->alpha = alpha;
  while (alpha < 1) {
    // Clamping to exactly 1 ends the loop: with frames of 0.03 s alpha goes 0.3, 0.6, 0.9, 1.
    alpha = std::min(alpha + kLoadingFadeSpeed * Time::DeltaTime(), 1.0f);
    // Looked up on each pass, since the overlay may disappear during the wait at the end of the
    // loop.
    if (!(overlay = Loading.Get() ? Loading.Get()->GetComponent<UiImage>() : nullptr)) co_return;
    overlay->alpha = alpha;
    co_await EndOfFrame();
  }
  overlay->alpha = 1;
}

}  // namespace sk
