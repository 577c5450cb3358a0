#pragma once
// The proverbs of the comic and loading screens (the two languages have different sayings) and the start caption. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsComics : public TranslationComponent<TranslationsComics> {
 public:
  NodeHandle proverb, proverbb, proverb2, proverb22, proverb3, proverb33, proverb4, proverb44, proverb5,
      proverb55, proverb6, proverb66, proverb7, proverb77, proverb8, proverb88, proverb9, proverb99,
      proverb10, proverb110, proverb11, proverb111, proverb12, proverb112, proverb13, proverb113, proverb14,
      proverb114, proverb15, proverb115, start;

  static std::span<const TranslationRow<TranslationsComics>> Rows();
};

}  // namespace sk
