/*
 * Holds the captions of the score screen, which the base class registers as scene fields and
 * writes in the chosen language.
 */
#include "menus/translations_score.h"

namespace sk {

// These are the captions alone; the figures beside them need text objects of their own, because a
// linked label is set back to its row's text on the next update while a language is chosen.
std::span<const TranslationRow<TranslationsScore>> TranslationsScore::Rows() {
  static const TranslationRow<TranslationsScore> kRows[] = {
      {"stats", &TranslationsScore::stats, "Bölüm İstatistikleri", "Mission Stats"},
      {"criticalhit", &TranslationsScore::criticalhit, "Kritik Vuruş", "Critical Hits"},
      {"knockdown", &TranslationsScore::knockdown, "Kesme", "Knockdown"},
      {"blockbreak", &TranslationsScore::blockbreak, "Blok Kırma", "Block Break"},
      {"blockhit", &TranslationsScore::blockhit, "Blok Vuruş", "Blocked Hits"},
      {"totalinj", &TranslationsScore::totalinj, "Toplam Yaralanma", "Total Injuries"},
      {"totaldead", &TranslationsScore::totaldead, "Toplam Ölüm", "Total Dead"},
      {"barrelbreak", &TranslationsScore::barrelbreak, "Kutu Kırma", "Barrel Break"},
      {"score", &TranslationsScore::score, "Puan", "Score"},
      {"continuebutton", &TranslationsScore::continuebutton, "Devam Et", "Continue"},
      {"watchagainbutton", &TranslationsScore::watchagainbutton, "Tekrar İzle", "Watch again"},
  };
  return kRows;
}

}  // namespace sk
