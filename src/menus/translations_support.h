#pragma once
// The note asking players to support the game through its adverts. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsSupport : public TranslationComponent<TranslationsSupport> {
 public:
  NodeHandle support, support2, support3;

  static std::span<const TranslationRow<TranslationsSupport>> Rows();
};

}  // namespace sk
