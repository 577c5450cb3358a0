/*
 * Stores the chosen language and moves on, or skips the question when a choice exists. The skip
 * goes to the fixed main menu, whereas the buttons go to NextScene.
 */
#include "menus/language_select.h"

#include "menus/language.h"
#include "menus/message_table.h"
#include "platform/engine.h"
#include "platform/scene_manager.h"

namespace sk {

void LanguageSelect::Start() {
  if (!HasLanguageChoice()) return;
  if (Engine* e = Engine::Current()) e->Scenes().LoadScene("MainMenu");
}

void LanguageSelect::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageTable<LanguageSelect> table{{"TurkceButton", &LanguageSelect::TurkceButton},
                                                  {"EnglishButton", &LanguageSelect::EnglishButton}};
  table.Dispatch(*this, id);
}

void LanguageSelect::TurkceButton() {
  // Stored before the scene changes, so the next scene can already read it.
  StoreLanguage(E_Language::Turkish);
  Continue();
}

void LanguageSelect::EnglishButton() {
  StoreLanguage(E_Language::English);
  Continue();
}

void LanguageSelect::Continue() {
  if (NextScene.empty()) return;
  if (Engine* e = Engine::Current()) e->Scenes().LoadScene(NextScene);
}

}  // namespace sk
