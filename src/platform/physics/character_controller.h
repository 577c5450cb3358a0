#pragma once
// The capsule an actor moves with. The game moves actors itself: Move(displacement) sweeps the
// capsule through the world and places the node where the sweep ended. The capsule stays upright
// whatever the node's rotation and ignores the node's scale; `center` is an offset in the node's
// space (the game drops it below the floor to take a dead body out of everyone's way).
//
// One Move runs three passes, each a series of capsule sweeps that slide along what they hit:
//   up    the upward part of the displacement;
//   side  the horizontal part: walkable surfaces (no steeper than slopeLimit) are climbed,
//         anything steeper, and other actors' capsules, are slid along as walls;
//   down  the downward part: lands on the ground (walkable), or slides down what is too steep.
//         A controller that stood on the ground after its last move and does not move up
//         follows the ground down by up to stepOffset (stairs down, dips) instead of flying off.
// When the side pass was stopped by a wall and the controller stands on the ground, the move
// is tried again lifted by stepOffset (up pass + stepOffset, side pass, down pass + what it rose)
// and that result is kept when it got further and did not land on a too-steep surface: steps
// up to stepOffset are climbed, and steps never help to climb steep slopes.
// The capsule keeps skinWidth of air to everything it touched. Before the passes, an overlap
// the capsule did not cause (a gate closing on it, another actor pushing in) is resolved by
// pushing it out. A step edge a little higher than stepOffset can still be climbed by the round
// bottom of the capsule when the edge is no steeper than slopeLimit against it.
//
// Flags: Above when the up pass could not rise by the asked amount (or the side pass met a
// downward-facing surface), Sides when the side pass was stopped or deflected by a wall or an
// actor, Below when the down pass ended on something (also a steep slope it slides on).
//
// detectCollisions off: this controller and every other controller pass through each other
// (both ways); the static world still stops it — it rests on the ground and walls still block
// it, so a body driven by a blow never ends inside a wall. It stays visible to ray casts,
// overlaps and triggers (its layer still counts).
//
// Move from a controller that is not in the world (switched off or on an inactive node) changes
// nothing, logs one line and returns kCollisionNone. Cost: two capsule sweeps for a free move,
// five when blocked, up to a dozen when sliding into corners, plus a contact test per body
// near the capsule; see bench/physics_bench.cpp. No allocation.
#include "platform/physics/collider.h"
#include "platform/physics/collision_flags.h"

namespace sk {

class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;       // full height including both caps
  float skinWidth = 0.08f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees
  bool detectCollisions = true;

  // Moves by `displacement` (this frame's motion, not a speed) with collisions.
  E_CollisionFlags Move(Vec3 displacement);
  bool IsGrounded() const { return (flags_ & kCollisionBelow) != 0; }
  E_CollisionFlags Flags() const { return flags_; }
  // What the last Move achieved, divided by the frame's (or step's) time.
  Vec3 Velocity() const { return velocity_; }

  bool IsCharacter() const override { return true; }
  std::unique_ptr<ColliderShape> BuildShape(Vec3 worldScale) const override;

  // The capsule's world centre now (the node's position plus the turned centre offset).
  Vec3 WorldCenter() const;

 private:
  E_CollisionFlags flags_ = kCollisionNone;
  Vec3 velocity_;
};

}  // namespace sk
