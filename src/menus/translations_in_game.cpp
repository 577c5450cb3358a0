/*
 * Holds the wording used inside a level, including three captions that the shop's own word table
 * looks up by label: "healtlevel", "combolevel" and "buytext". Renaming one of these here without
 * the matching lookup leaves the shop with an empty caption and a log line.
 */
#include "menus/translations_in_game.h"

namespace sk {

// Labels are unique per table, not across tables: "settingsback" is "Resume Game" here but "Back"
// in the main menu, which is why the shop takes its "Back" from the other one.
std::span<const TranslationRow<TranslationsInGame>> TranslationsInGame::Rows() {
  static const TranslationRow<TranslationsInGame> kRows[] = {
      {"earncoinsbut", &TranslationsInGame::earncoinsbut, "Altın Kazan", "Earn Coins"},
      {"setfpsmode", &TranslationsInGame::setfpsmode, "60 Fps Modu", "60 Fps Mode"},
      {"showfpscounter", &TranslationsInGame::showfpscounter, "Fps Sayacı Göster", "Show Fps Counter"},
      {"saving", &TranslationsInGame::saving, "Kaydediliyor...", "Saving..."},
      {"savefailed", &TranslationsInGame::savefailed, "İlerleme kaydedilmedi", "Progress not saved"},
      {"healtlevel", &TranslationsInGame::healtlevel, "Enerji Seviyesi", "Health Level"},
      {"combolevel", &TranslationsInGame::combolevel, "Kombo Seviyesi", "Combo Level"},
      {"buytext", &TranslationsInGame::buytext, "Satın Almak İstermisiniz ?", "Would You Like to Buy?"},
      {"pausedtext", &TranslationsInGame::pausedtext, "Oyun Durduruldu", "Game Paused"},
      {"audio", &TranslationsInGame::audio, "Ses", "Audio"},
      {"audiotext", &TranslationsInGame::audiotext, "Ses", "Audio"},
      {"musicvolume", &TranslationsInGame::musicvolume, "Müzik Sesi", "Music Volume"},
      {"sfxvolume", &TranslationsInGame::sfxvolume, "Efekt Sesi", "Sfx Volume"},
      {"settingsback", &TranslationsInGame::settingsback, "Oyuna Devam Et", "Resume Game"},
      {"exit", &TranslationsInGame::exit, "Oyundan Çık", "Exit Game"},
  };
  return kRows;
}

}  // namespace sk
