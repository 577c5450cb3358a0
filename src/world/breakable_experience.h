#pragma once
// A breakable prop that pays coins to the hero who breaks it and counts as a barrel.
#include "world/breakable_object.h"

namespace sk {

class Agent;

class BreakableExperience : public BreakableObject {
 public:
  NodeHandle InteractionObject;
  int Experience = 0;  // coins for breaking it
  ComponentRef<Agent> Owner;

  void OnStart() override;
};

}  // namespace sk
