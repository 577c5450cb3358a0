/*
 * Holds the chapter list's wording, which the base class registers as scene fields and writes in
 * the chosen language.
 */
#include "menus/translations_chapters.h"

namespace sk {

// Each chapter has its own label and field, so a sixth would need a new field, a new row and a
// text object in the scene.
std::span<const TranslationRow<TranslationsChapters>> TranslationsChapters::Rows() {
  static const TranslationRow<TranslationsChapters> kRows[] = {
      {"chapters", &TranslationsChapters::chapters, "BÖLÜMLER", "CHAPTERS"},
      {"chapter1", &TranslationsChapters::chapter1, "Bölüm 1", "Chapter 1"},
      {"chapter2", &TranslationsChapters::chapter2, "Bölüm 2", "Chapter 2"},
      {"chapter3", &TranslationsChapters::chapter3, "Bölüm 3", "Chapter 3"},
      {"chapter4", &TranslationsChapters::chapter4, "Bölüm 4", "Chapter 4"},
      {"chapter5", &TranslationsChapters::chapter5, "Bölüm 5", "Chapter 5"},
      {"backbutton", &TranslationsChapters::backbutton, "Ana Menü", "Main Menu"},
  };
  return kRows;
}

}  // namespace sk
