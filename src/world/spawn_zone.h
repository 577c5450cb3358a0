#pragma once
// What a game zone needs of its spawn zones: arm them when the zone is enabled, restart them when
// the zone resets, and know when their fight is over. The rounds themselves (which enemies, when,
// from which spawn points) are the spawn zone's own business.
#include "platform/component.h"

namespace sk {

class SpawnZone : public Component {
 public:
  enum class E_State { E_WAITING_FOR_START = 0, E_SPAWNING_ENEMIES = 1, E_IN_PROGRESS = 2, E_FINISHED = 3 };
  E_State State = E_State::E_WAITING_FOR_START;

  virtual void Enable() {}
  virtual void Restart() { State = E_State::E_WAITING_FOR_START; }
  bool IsFinished() const { return State == E_State::E_FINISHED; }
};

}  // namespace sk
