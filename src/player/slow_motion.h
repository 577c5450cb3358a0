#pragma once
// A short slow motion for scene bindings: DoSlowmotion drops the time scale to slowdownFactor
// and shortens the physics step with it (so physics stays smooth); then the time scale climbs
// back by real frame time / slowdownLength each frame until it is 1, when the physics step is
// given its normal length back. Outside a slow motion it leaves the time scale alone, so a
// scene can carry it without undoing the game's own speed.
#include "platform/component.h"

namespace sk {

class SlowMotion : public Component {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  float slowdownFactor = 0.05f;
  float slowdownLength = 2;

  void DoSlowmotion();
  bool IsSlowing() const { return slowing_; }

  void Update() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

 private:
  bool slowing_ = false;
};

}  // namespace sk
