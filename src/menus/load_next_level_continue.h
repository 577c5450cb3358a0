#pragma once
// The continue of an end screen: "Continue" waits a second, then a chapter or survival run goes
// on to Game's NextLevelToLoad at zone 1. (The score screen has its own continue.)
#include "platform/component.h"

namespace sk {

class loadNextLevel : public Component {
 public:
  static constexpr float kDelay = 1;

  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void LoadNextLevell();

 private:
  TimedRoutine Continue();
  bool continuing_ = false;
};

}  // namespace sk
