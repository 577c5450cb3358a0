/*
 * Moves an actor's capsule: Move brings the world's poses up to date, lets CharacterMotion work
 * out where the centre ends, then shifts the node by the difference and passes the new pose to the
 * world. The resulting flags are kept, since the next Move starts from them.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/physics/character_motion.h"
#include "platform/scene_node.h"

namespace sk {

std::unique_ptr<ColliderShape> CharacterController::BuildShape(Vec3) const {
  float r = radius;
  if (!(r > 0)) {
    Log("CharacterController on '%s': radius %g is not positive; using 0.01", Node().Name().c_str(), radius);
    r = 0.01f;
  }
  auto s = std::make_unique<ColliderShape>();
  s->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, height - 2 * r));
  return s;
}

Vec3 CharacterController::WorldCenter() const {
  const Transform& t = Node().WorldTransform();
  return t.position + t.rotation * center;
}

E_CollisionFlags CharacterController::Move(Vec3 displacement) {
  // Both early returns leave the flags and velocity of the last completed move in place.
  if (!IsRegistered()) {
    Log("CharacterController on '%s': Move while not in the collision world (switched off?)", Node().Name().c_str());
    return kCollisionNone;
  }
  if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
    Log("CharacterController on '%s': Move with a non-finite displacement ignored", Node().Name().c_str());
    return kCollisionNone;
  }
  PhysicsWorld::Impl& w = PhysicsWorld::Current()->Internal();
  w.SyncAwake();  // other bodies moved this frame, and this one if the game placed it
  ColliderBody& body = *Body();
  Vec3 start = WorldCenter();
  Vec3 end = start;
  CharacterMotion motion(w, body, *this);
  // IsGrounded() is evaluated before flags_ is overwritten, so it reports the previous move.
  flags_ = motion.Run(end, displacement, IsGrounded());
  Vec3 moved = end - start;
  Node().SetPosition(Node().Position() + moved);
  w.PushPose(body);
  float dt = Time::DeltaTime();
  // A zero time step gives zero velocity instead of a division by zero.
  velocity_ = dt > 0 ? moved / dt : Vec3{};
  return flags_;
}

}  // namespace sk
