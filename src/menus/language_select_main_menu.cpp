/*
 * Maps the messages TurkceButton and EnglishButton to a StoreLanguage call with Turkish or
 * English, through a table that is built once and shared by every instance; the message argument
 * is ignored.
 */
#include "menus/language_select_main_menu.h"

#include "menus/language.h"
#include "menus/message_table.h"

namespace sk {

void LanguageSelectMainMenu::HandleMessage(MessageId id, const MessageArg&) {
  static const MessageTable<LanguageSelectMainMenu> table{
      {"TurkceButton", &LanguageSelectMainMenu::TurkceButton}, {"EnglishButton", &LanguageSelectMainMenu::EnglishButton}};
  table.Dispatch(*this, id);
}

void LanguageSelectMainMenu::TurkceButton() { StoreLanguage(E_Language::Turkish); }
void LanguageSelectMainMenu::EnglishButton() { StoreLanguage(E_Language::English); }

}  // namespace sk
