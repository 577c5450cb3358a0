#pragma once
// The captions of the controls in the tutorial. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsTutorial : public TranslationComponent<TranslationsTutorial> {
 public:
  NodeHandle pause, shop, direction, heavyattack, lightattack, dodge, continuebutton;

  static std::span<const TranslationRow<TranslationsTutorial>> Rows();
};

}  // namespace sk
