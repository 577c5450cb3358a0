#pragma once
// SupportScript: the short note asking players to support the game through its adverts: the
// `support` panel shows when the screen is made and hides `sure` seconds after it starts. Its
// texts come from the support translations of the menus.
#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class SupportScript : public Component {
 public:
  NodeHandle support;
  float sure = 0.5f;

  void Awake() override;
  void Start() override;

 private:
  TimedRoutine HideLater();
};

}  // namespace sk
