#pragma once
// GameGui: a stand-alone bar whose horizontal scale drains by 100 hit points a frame from
// `CurrentHp` towards nothing, relative to `TotalHp`. Kept for scenes that carry one.
#include "platform/component.h"

namespace sk {

class GameGui : public Component {
 public:
  float CurrentHp = 0;
  float TotalHp = 100;

  void Update() override;
};

}  // namespace sk
