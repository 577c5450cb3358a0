#pragma once
// The score screen's captions. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsScore : public TranslationComponent<TranslationsScore> {
 public:
  NodeHandle stats, criticalhit, knockdown, blockbreak, blockhit, totalinj, totaldead, barrelbreak, score,
      continuebutton, watchagainbutton;

  static std::span<const TranslationRow<TranslationsScore>> Rows();
};

}  // namespace sk
