#pragma once
// The actor's world state as the agent core uses it: typed writes by key, typed read-outs with
// the neutral value for an unset key, and reset. The planner's WorldState (src/ai) implements it;
// planner code uses its own full interface.
#include "core/actor_enums.h"
#include "core/agent_order.h"
#include "core/world_state_keys.h"

namespace sk {

class IWorldState {
 public:
  virtual ~IWorldState() = default;
  virtual void SetWSProperty(E_PropKey key, bool value) = 0;
  virtual void SetWSProperty(E_PropKey key, E_EventTypes value) = 0;
  virtual void SetWSProperty(E_PropKey key, AgentOrder::E_OrderType value) = 0;
  virtual bool IsWSPropertySet(E_PropKey key) const = 0;
  // Read-outs: false / None / E_NONE when the key is unset or holds a value of another kind.
  virtual bool GetBool(E_PropKey key) const = 0;
  virtual E_EventTypes GetEvent(E_PropKey key) const = 0;
  virtual AgentOrder::E_OrderType GetOrder(E_PropKey key) const = 0;
  virtual void Reset() = 0;
};

}  // namespace sk
