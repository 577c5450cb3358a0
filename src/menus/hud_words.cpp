#include "menus/hud_words.h"

#include <array>
#include <string>

#include "hud/hud_words.h"
#include "menus/combo_names.h"
#include "menus/language.h"
#include "menus/translations_dojo.h"
#include "menus/translations_in_game.h"
#include "platform/log.h"

namespace sk {
namespace {

struct Word {
  std::string turkish;
  std::string english;
};

template <class T>
Word FromTable(std::string_view label) {
  if (const TranslationRow<T>* row = FindRow<T>(label)) return {row->turkish, row->english};
  Log("hud: no translation row \"%.*s\"", static_cast<int>(label.size()), label.data());
  return {};
}

// The flash's form of a combo's name: capitals, one word a line.
std::string FlashName(const char* name, bool turkish) {
  std::string text = Capitals(name, turkish);
  if (const size_t space = text.find(' '); space != std::string::npos) text[space] = '\n';
  return text;
}

using Table = std::array<Word, static_cast<size_t>(E_HudWord::Count)>;

// In the order of E_HudWord; made once, so a shown word is a view into it.
const Table& Words() {
  static const Table kWords = [] {
    Table t{{
        {"YENİLDİN", "YOU HAVE FALLEN"},
        FromTable<TranslationsDojo>("start"),
        FromTable<TranslationsDojo>("clear"),
        {"VURUŞ", "HITS"},
        {"VURUŞ", "HIT"},  // a Turkish count takes no plural
        FromTable<TranslationsInGame>("saving"),
        {"çubuk", "stick"},
    }};
    for (size_t i = 0; i < kComboNames.size(); ++i)
      t[static_cast<size_t>(E_HudWord::Combo1) + i] = {FlashName(kComboNames[i].turkish, true),
                                                       FlashName(kComboNames[i].english, false)};
    return t;
  }();
  return kWords;
}

// With no language chosen yet, English: the scenes' own texts are English.
std::string_view CurrentHudWord(E_HudWord word) {
  const size_t i = static_cast<size_t>(word);
  if (i >= Words().size()) return {};
  return CurrentLanguage() == E_Language::Turkish ? Words()[i].turkish : Words()[i].english;
}

}  // namespace

std::string Capitals(std::string_view text, bool turkish) {
  std::string out;
  out.reserve(text.size() + 4);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c >= 'a' && c <= 'z') {
      if (turkish && c == 'i') out += "\xC4\xB0";  // İ
      else out += static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {  // Latin-1 à to þ, not ÷
      out += static_cast<char>(c);
      out += static_cast<char>(next - 0x20);
      ++i;
    } else if (c == 0xC4 && next == 0xB1) {  // ı
      out += 'I';
      ++i;
    } else if ((c == 0xC4 && next == 0x9F) || (c == 0xC5 && next == 0x9F)) {  // ğ, ş
      out += static_cast<char>(c);
      out += static_cast<char>(next - 1);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void InstallHudWords() { SetHudWordSource(&CurrentHudWord); }

}  // namespace sk
