/*
 * Holds the main menu's wording as rows that tie a scene label to a component field and its two
 * texts. The base class walks the rows twice over: once to register the fields for scene files,
 * then on each update to write the chosen column. The shop also borrows its "Back" caption from
 * here through FindRow.
 */
#include "menus/translations.h"

namespace sk {

// A new label needs a field in the header and a row here; a field without a row is neither
// registered nor translated. The compiler checks the member pointer but not the label string, so a
// misspelt label shows only when a scene or a lookup uses it.
std::span<const TranslationRow<Translations>> Translations::Rows() {
  // Static because the returned span, and the row pointers FindRow gives out, point into this
  // array after the call ends.
  static const TranslationRow<Translations> kRows[] = {
      {"setfpsmode", &Translations::setfpsmode, "60 Fps Modu", "60 Fps Mode"},
      {"showfpscounter", &Translations::showfpscounter, "Fps Sayacı Göster", "Show Fps Counter"},
      {"story", &Translations::story, "HİKAYE MODU", "STORY MODE"},
      {"newgame", &Translations::newgame, "Yeni Oyuna Başla", "New Game"},
      {"continuegame", &Translations::continuegame, "OYUNA DEVAM ET", "CONTINUE GAME"},
      {"newgametext", &Translations::newgametext, "Yeni Oyuna Başlamak İstermisiniz ?", "Start a New Game?"},
      {"newgamesavelost", &Translations::newgamesavelost, "Kayıtlı Tüm Oyunlarınız Silinecektir", "All Saves Will be Lost!"},
      {"newgameyes", &Translations::newgameyes, "Evet", "Yes"},
      {"newgameno", &Translations::newgameno, "Hayır", "No"},
      {"chapter", &Translations::chapter, "BÖLÜM MODU", "CHAPTER MODE"},
      {"arena", &Translations::arena, "ARENA MODU", "SURVIVAL MODE"},
      {"continuesurvival", &Translations::continuesurvival, "ARENAYA DEVAM ET", "CONTINUE SURVIVAL"},
      {"multiplayera", &Translations::multiplayera, "ALTIN KAZAN", "EARN COINS"},
      {"settings", &Translations::settings, "AYARLAR", "SETTINGS"},
      {"settingstext", &Translations::settingstext, "AYARLAR", "SETTINGS"},
      {"audio", &Translations::audio, "Ses", "Audio"},
      {"audiotext", &Translations::audiotext, "Ses", "Audio"},
      {"musicvolume", &Translations::musicvolume, "Müzik Sesi", "Music Volume"},
      {"sfxvolume", &Translations::sfxvolume, "Efekt Sesi", "Sfx Volume"},
      {"settingsback", &Translations::settingsback, "Geri", "Back"},
      {"exit", &Translations::exit, "ÇIKIS", "EXIT"},
      {"exittext", &Translations::exittext, "Çıkıs ?", "Exit Game?"},
      {"yes", &Translations::yes, "Evet", "Yes"},
      {"no", &Translations::no, "Hayır", "No"},
      {"comingsoon", &Translations::comingsoon, "Çok Yakında...", "Coming Soon..."},
      {"languageselect", &Translations::languageselect, "Dil Seçimi", "Language"},
      {"langtur", &Translations::langtur, "Türkçe", "Türkçe"},
      {"langeng", &Translations::langeng, "English", "English"},
  };
  // The two language names read the same in both columns, so players can find their own language
  // whichever is active.
  return kRows;
}

}  // namespace sk
