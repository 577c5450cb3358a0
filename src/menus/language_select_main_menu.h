#pragma once
// The main menu's language buttons: they only store the choice; the translation components show
// it from the next frame on.
#include "platform/component.h"

namespace sk {

class LanguageSelectMainMenu : public Component {
 public:
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void TurkceButton();
  void EnglishButton();
};

}  // namespace sk
