#include "menus/load_next_level_continue.h"

#include "platform/input/input.h"
#include "world/game.h"

namespace sk {

void loadNextLevel::Update() {
  if (Input::Current().GetButtonDown(E_VirtualButton::Continue)) LoadNextLevell();
}

void loadNextLevel::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageId kContinue = Intern("LoadNextLevell");
  if (id == kContinue) LoadNextLevell();
}

void loadNextLevel::LoadNextLevell() {
  // One continue per screen: a second press while waiting would load twice.
  if (continuing_) return;
  StartRoutine(Continue());
}

TimedRoutine loadNextLevel::Continue() {
  continuing_ = true;
  co_await WaitForSeconds(kDelay);
  // Unreferenced assets go with the scene change itself.
  Game* g = Game::Instance();
  if (g && (g->GameType() == E_GameType::ChapterOnly || g->GameType() == E_GameType::Survival))
    g->LoadNextLevel(g->NextLevelToLoad, 1);
  else
    continuing_ = false;
}

}  // namespace sk
