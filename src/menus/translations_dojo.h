#pragma once
// The dojo overlay's messages. One field per label; see TranslationComponent.
#include "menus/translation_component.h"

namespace sk {

class TranslationsDojo : public TranslationComponent<TranslationsDojo> {
 public:
  NodeHandle start, clear, end, rewarded;

  static std::span<const TranslationRow<TranslationsDojo>> Rows();
};

}  // namespace sk
