/*
 * Holds the names shown beside the tutorial's controls, in both languages.
 */
#include "menus/translations_tutorial.h"

namespace sk {

// The rows name actions, not keys or buttons, so a change of control layout needs no edit here,
// while a new control needs a field, a row and a scene label.
std::span<const TranslationRow<TranslationsTutorial>> TranslationsTutorial::Rows() {
  static const TranslationRow<TranslationsTutorial> kRows[] = {
      {"pause", &TranslationsTutorial::pause, "Duraklat", "Pause"},
      {"shop", &TranslationsTutorial::shop, "Market", "Shop"},
      {"direction", &TranslationsTutorial::direction, "Yönlendirme", "Direction"},
      {"heavyattack", &TranslationsTutorial::heavyattack, "Ağır Atak", "Heavy Attack"},
      {"lightattack", &TranslationsTutorial::lightattack, "Hafif Atak", "Light Attack"},
      {"dodge", &TranslationsTutorial::dodge, "Takla Atma", "Dodge"},
      {"continuebutton", &TranslationsTutorial::continuebutton, "Devam Et", "Continue"},
  };
  return kRows;
}

}  // namespace sk
