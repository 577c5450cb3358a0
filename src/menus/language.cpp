/*
 * Converts between E_Language and the string in the store. Without a store, reading gives None and
 * writing does nothing.
 */
#include "menus/language.h"

#include <string>

#include "platform/engine.h"
#include "platform/key_value_store.h"

namespace sk {
namespace {
KeyValueStore* Store() { return Engine::CurrentStore(); }
}  // namespace

E_Language CurrentLanguage() {
  KeyValueStore* s = Store();
  // The type is checked first, so a value that is not a string reads as no choice.
  if (!s || s->TypeOf(kLanguageKey) != KeyValueStore::E_ValueType::String) return E_Language::None;
  // Both values fit the string's inline buffer: reading them each frame does not allocate.
  std::string v = s->GetString(kLanguageKey);
  if (v == kLanguageTurkish) return E_Language::Turkish;
  if (v == kLanguageEnglish) return E_Language::English;
  return E_Language::None;
}

bool HasLanguageChoice() {
  KeyValueStore* s = Store();
  return s && s->HasKey(kLanguageKey);
}

void StoreLanguage(E_Language language) {
  KeyValueStore* s = Store();
  // None is never written, so it cannot replace an earlier choice.
  if (!s || language == E_Language::None) return;
  s->SetString(kLanguageKey, language == E_Language::Turkish ? kLanguageTurkish : kLanguageEnglish);
  s->RequestSavePoint();
}

}  // namespace sk
