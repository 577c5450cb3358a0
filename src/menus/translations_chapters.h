#pragma once
// The chapter list's texts. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsChapters : public TranslationComponent<TranslationsChapters> {
 public:
  NodeHandle chapters, chapter1, chapter2, chapter3, chapter4, chapter5, backbutton;

  static std::span<const TranslationRow<TranslationsChapters>> Rows();
};

}  // namespace sk
