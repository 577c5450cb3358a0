#pragma once
// The coin-reward screen's texts (its scene shows the English ones until a language is chosen). One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class EarnCoins : public TranslationComponent<EarnCoins> {
 public:
  NodeHandle currentcoins, earncoins, earncoinsbutton, notearned, earned, touchtocontinue, touchtocontinuee,
      backe;

  static std::span<const TranslationRow<EarnCoins>> Rows();
};

}  // namespace sk
