#include "menus/shop_words.h"

#include <array>
#include <string_view>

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
  for (const TranslationRow<T>& row : T::Rows())
    if (label == row.label) return {row.turkish, row.english};
  Log("shop: no translation row \"%.*s\"", static_cast<int>(label.size()), label.data());
  return {"", ""};
}

using Table = std::array<Word, static_cast<size_t>(E_ShopWord::Count)>;

// In the order of E_ShopWord.
const Table& Words() {
  static const Table kWords = {
      Word{"Altın", "Coins"},
      FromTable<TranslationsInGame>("combolevel"),
      Word{"Tamam", "Done"},
      FromTable<Translations>("settingsback"),
      FromTable<TranslationsInGame>("healtlevel"),
      Word{"Kılıç Seviyesi", "Sword Level"},
      Word{"Yükselen Kılıç", "Rising Blade"},
      Word{"Demir Fırtına", "Iron Storm"},
      Word{"Kızıl Yelpaze", "Crimson Fan"},
      Word{"Şimşek Adımı", "Thunder Step"},
      Word{"Yüz Kesik", "Hundred Cuts"},
      Word{"Ejder Düşüşü", "Dragon Fall"},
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
  if (i >= Words().size()) return {};
  return CurrentLanguage() == E_Language::Turkish ? Words()[i].turkish : Words()[i].english;
}

}  // namespace

void InstallShopWords() { SetShopWordSource(&CurrentShopWord); }

}  // namespace sk
