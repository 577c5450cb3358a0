#pragma once
// What the goal manager needs of its actor, and nothing more: the action table, the live world
// state and a kind for its once-only log lines. The agent implements it; tests and benchmarks
// use a small stand-in. The planner never dereferences the Agent it hands on to goals and
// actions.
#include "ai/goap_types.h"

namespace sk {

class Agent;
class GOAPAction;
class WorldState;

class GOAPActor {
 public:
  virtual ~GOAPActor() = default;
  // The actor's action of that kind, or null.
  virtual GOAPAction* GetAction(E_GOAPAction kind) const = 0;
  virtual const WorldState& GetWorldState() const = 0;
  // The Agent that goals and actions receive as their owner (may be null for stand-ins).
  virtual Agent* GetAgent() const = 0;
  // Actor kind for diagnostics (an E_EnemyType value; -1 for the hero) and its name.
  virtual int GetActorKind() const = 0;
  virtual const char* GetActorKindName() const = 0;
};

}  // namespace sk
