/*
 * Holds one sentence spread over three labels; the languages break it at different points, so
 * reword a whole column together, not a single row.
 */
#include "menus/translations_support.h"

namespace sk {

std::span<const TranslationRow<TranslationsSupport>> TranslationsSupport::Rows() {
  static const TranslationRow<TranslationsSupport> kRows[] = {
      {"support", &TranslationsSupport::support, "Tek Gelirimiz Olan", "You Can Support Us"},
      {"support2", &TranslationsSupport::support2, "Reklamlara Tıklayarak", "By Clicking On Ads "},
      {"support3", &TranslationsSupport::support3, "Bizlere Destek Olabilirsiniz.", "That Are Our Only Revenue."},
  };
  return kRows;
}

}  // namespace sk
