#pragma once
// Trigger volumes of the world react only to the hero's character controller.
namespace sk {

class Collider;
class Agent;

// The hero's agent when `other` is the hero's character controller, else null.
Agent* PlayerOfCollider(Collider& other);

}  // namespace sk
