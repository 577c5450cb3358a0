#pragma once
// The actor's memory of timed facts as the agent core uses it. The planner's Memory (src/ai)
// implements it.
#include "core/actor_enums.h"

namespace sk {

class IMemory {
 public:
  virtual ~IMemory() = default;
  // Records an event fact (taken from the fact pool) with the given belief.
  virtual void AddFact(E_EventTypes event, float belief) = 0;
  // Fades every fact by the frame's elapsed time and forgets the faded ones.
  virtual void Update() = 0;
  virtual void Reset() = 0;
};

}  // namespace sk
