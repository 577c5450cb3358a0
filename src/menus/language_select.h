#pragma once
// The first scene's question: which language. Shown only on the very first start; once a choice
// is stored the scene moves on to the main menu at once. Each button stores its value, then the
// scene goes on to NextScene (the scene's button wiring; empty stays here).
#include <string>

#include "platform/component.h"

namespace sk {

class LanguageSelect : public Component {
 public:
  std::string NextScene = "MainMenu";

  void Start() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void TurkceButton();
  void EnglishButton();

 private:
  void Continue();
};

}  // namespace sk
