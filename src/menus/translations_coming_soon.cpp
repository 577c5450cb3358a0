/*
 * Holds the wording of the end-of-story screen; its "continuegame" and "comingsoon" labels also
 * exist in the main menu's table with other Turkish texts, and the two are edited separately.
 */
#include "menus/translations_coming_soon.h"

namespace sk {

std::span<const TranslationRow<TranslationsComingSoon>> TranslationsComingSoon::Rows() {
  static const TranslationRow<TranslationsComingSoon> kRows[] = {
      {"text", &TranslationsComingSoon::text, "Kenra'nin Hikâyesi Henüz Bitmedi !", "Kenra's Story Not Yet Finished!"},
      {"comingsoon", &TranslationsComingSoon::comingsoon, "Devam Edecek...", "Coming Soon..."},
      {"continuegame", &TranslationsComingSoon::continuegame, "Devam Et", "Continue"},
  };
  return kRows;
}

}  // namespace sk
