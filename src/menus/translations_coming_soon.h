#pragma once
// The screen at the end of the available story. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsComingSoon : public TranslationComponent<TranslationsComingSoon> {
 public:
  NodeHandle text, comingsoon, continuegame;

  static std::span<const TranslationRow<TranslationsComingSoon>> Rows();
};

}  // namespace sk
