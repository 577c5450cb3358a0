#pragma once
// The level exit: a trigger volume in the level's last zone, switched on when that zone is
// accomplished. The hero walking in records the progress, stops the hero, and after Delay ends
// the mission and opens the score screen.
#include <string>

#include "platform/component.h"

namespace sk {

class LoadNextLevel : public Component {
 public:
  std::string NextLevel;
  bool LastMission = false;
  float Delay = 1;

  void OnTriggerEnter(Collider& other) override;

 private:
  TimedRoutine Exit();
  bool leaving_ = false;
};

}  // namespace sk
