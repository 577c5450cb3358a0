#pragma once
// Inside the physics module only: one Move of a character controller, as the up, side and down
// passes described in character_controller.h. Lives on the stack for the length of one Move.
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_internal.h"

namespace sk {

class CharacterMotion {
 public:
  CharacterMotion(PhysicsWorld::Impl& world, ColliderBody& self, const CharacterController& controller);

  // Moves `center` (the capsule's world centre) by `displacement` with collisions.
  E_CollisionFlags Run(Vec3& center, Vec3 displacement, bool wasGrounded);
  // Whether this character's sweeps stop at `other`.
  bool Blocks(const ColliderBody* other) const;

 private:
  struct Hit {
    bool hit = false;
    float fraction = 1;
    Vec3 normal;
    Vec3 point;
    ColliderBody* body = nullptr;
  };
  Hit Sweep(Vec3 from, Vec3 to);
  // Distance to move along `dir` before a hit at `fraction` of `length`, keeping skin to it.
  float Travel(const Hit& h, Vec3 dir, float length) const;
  bool Walkable(const Hit& h) const;
  // For ground met by the down pass: a steep contact normal on an edge still counts as ground
  // when the edge is low on the capsule's round bottom, no higher than `maxGroundY` (the
  // move's starting foot plus stepOffset), and the face just beyond it is walkable.
  bool Standable(const Hit& h, Vec3 center, float maxGroundY);
  void Depenetrate(Vec3& center);
  // Returns how far it rose.
  float UpPass(Vec3& center, float distance);
  // Returns true when a wall, a steep slope or an actor stopped or deflected it.
  bool SidePass(Vec3& center, Vec3 move, E_CollisionFlags& flags);
  // Falls `distance`, landing on ground found within `distance + reach`. False when a step
  // would land on a too-steep surface (the caller keeps the move without the step).
  bool DownPass(Vec3& center, float distance, float reach, bool stepped, float maxGroundY, E_CollisionFlags& flags);
  void Place(Vec3 center);

  PhysicsWorld::Impl& world_;
  ColliderBody& self_;
  btConvexShape* shape_;
  int layer_;
  bool detect_;
  float skin_;
  float stepOffset_;
  float halfHeight_;
  float minWalkableY_;  // cos(slopeLimit)
};

}  // namespace sk
