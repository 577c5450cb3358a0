/*
 * Pairs a Turkish and an English text for the shop's words and answers the shop's lookups in the
 * current language. The table is built once, on the first lookup, partly from menu translation
 * rows and combo names, so shared wording is edited in those tables. The language is read on each
 * lookup, so a change shows the next time the shop asks.
 */
#include "menus/shop_words.h"

#include <array>
#include <string_view>

#include "menus/combo_names.h"
#include "menus/language.h"
#include "menus/translations.h"
#include "menus/translations_in_game.h"
#include "platform/log.h"
#include "shop/shop_lettering.h"

namespace sk {
namespace {

struct Word {
  const char* turkish;
  const char* english;
};

// A row of a menu translation table, by its label.
template <class T>
Word FromTable(std::string_view label) {
  if (const TranslationRow<T>* row = FindRow<T>(label)) return {row->turkish, row->english};
  // The label must match a row exactly. A miss yields two empty texts, not null pointers, so a
  // string_view can still be built from them. The precision argument is needed because a
  // string_view need not end in a zero.
  Log("shop: no translation row \"%.*s\"", static_cast<int>(label.size()), label.data());
  return {"", ""};
}

Word Combo(size_t i) { return {kComboNames[i].turkish, kComboNames[i].english}; }

using Table = std::array<Word, static_cast<size_t>(E_ShopWord::Count)>;

// In the order of E_ShopWord.
const Table& Words() {
  // Position is the key, so a word added or moved here must move in E_ShopWord too. Too many
  // entries fail to compile; too few leave null pointers at the end.
  static const Table kWords = {
      Word{"Altın", "Coins"},
      FromTable<TranslationsInGame>("combolevel"),
      Word{"Tamam", "Done"},
      FromTable<Translations>("settingsback"),
      FromTable<TranslationsInGame>("healtlevel"),
      Word{"Kılıç Seviyesi", "Sword Level"},
      Combo(0),
      Combo(1),
      Combo(2),
      Combo(3),
      Combo(4),
      Combo(5),
      Word{"Satın Al", "Buy"},
      FromTable<TranslationsInGame>("buytext"),
      Word{"Daha fazla enerji:\nDüşmeden önce daha çok darbe al", "More health:\nTake more hits before you fall"},
      Word{"Daha keskin bir kılıç: sert vuruşlar\nve öğrenilecek yeni kombolar",
           "A keener blade: harder hits,\nand new combos to learn"},
      Word{"Her seviye bir adım ekler", "Each level adds a step"},
  };
  return kWords;
}

// With no language chosen yet, English: the scenes' own texts are English.
std::string_view CurrentShopWord(E_ShopWord word) {
  const size_t i = static_cast<size_t>(word);
  // Count itself, or anything past it, gives an empty view instead of a read past the array.
  if (i >= Words().size()) return {};
  return CurrentLanguage() == E_Language::Turkish ? Words()[i].turkish : Words()[i].english;
}

}  // namespace

void InstallShopWords() { SetShopWordSource(&CurrentShopWord); }

}  // namespace sk
