#pragma once
// A prop that reacts to the hero's blow (plays its clip and effects) and stays visible.
#include "world/breakable_object.h"

namespace sk {

class Agent;

class HitObject : public BreakableObject {
 public:
  NodeHandle InteractionObject;
  ComponentRef<Agent> Owner;

  void OnDone() override {}
};

}  // namespace sk
