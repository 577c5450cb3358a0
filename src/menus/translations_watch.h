#pragma once
// The skip bar shown while a level is watched again. One field per label; see
// TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsWatch : public TranslationComponent<TranslationsWatch> {
 public:
  NodeHandle skip;

  static std::span<const TranslationRow<TranslationsWatch>> Rows();
};

}  // namespace sk
