#pragma once
// Gives the audio source of its node the stored effects level, when the scene starts and whenever
// UpdateVolume is called (the "UpdateVolume" message does the same).
#include "platform/component.h"

namespace sk {

class CheckSFXVolume : public Component {
 public:
  void Start() override { UpdateVolume(); }
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void UpdateVolume();
};

}  // namespace sk
