#pragma once
// The pause menu's settings tabs: game and video, each with its underline.
#include "platform/component.h"

namespace sk {

class PauseMenuSettings : public Component {
 public:
  NodeHandle PanelGame, PanelVideo, lineGame, lineVideo;

  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void GamePanel();
  void VideoPanel();
};

}  // namespace sk
