#pragma once
// Opens a scene of the build list through the loading screen. An index outside the list only
// logs a warning; either way the game runs at normal speed again.
#include "platform/component.h"

namespace sk {

class LoadButton : public Component {
 public:
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  static void LoadSceneNum(int num);
};

}  // namespace sk
