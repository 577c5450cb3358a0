/*
 * Holds the replay bar's single caption; the keys it names are plain text, repeated in both
 * columns.
 */
#include "menus/translations_watch.h"

namespace sk {

std::span<const TranslationRow<TranslationsWatch>> TranslationsWatch::Rows() {
  static const TranslationRow<TranslationsWatch> kRows[] = {
      {"skip", &TranslationsWatch::skip, "Tekrar  |  Geç: Esc / B", "Replay  |  Skip: Esc / B"},
  };
  return kRows;
}

}  // namespace sk
