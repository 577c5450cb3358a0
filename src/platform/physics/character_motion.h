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
    ColliderBody* body = nullptr;
  };
  Hit Sweep(Vec3 from, Vec3 to);
  // Distance to move along `dir` before a hit at `fraction` of `length`, keeping skin to it.
  float Travel(const Hit& h, Vec3 dir, float length) const;
  bool Walkable(const Hit& h) const;
  void Depenetrate(Vec3& center);
  // Returns how far it rose.
  float UpPass(Vec3& center, float distance);
  void SidePass(Vec3& center, Vec3 move, E_CollisionFlags& flags);
  // False when a step lands on a too-steep surface (the caller redoes the move without it).
  bool DownPass(Vec3& center, float distance, bool stepped, E_CollisionFlags& flags);
  void Place(Vec3 center);

  PhysicsWorld::Impl& world_;
  ColliderBody& self_;
  btConvexShape* shape_;
  int layer_;
  bool detect_;
  float skin_;
  float stepOffset_;
  float minWalkableY_;  // cos(slopeLimit)
};

}  // namespace sk
