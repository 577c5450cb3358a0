/*
 * Ties a collider's place in the collision world to its component's life: enabling registers it,
 * disabling or destruction takes it out.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_internal.h"

namespace sk {

Collider::Collider() = default;

Collider::~Collider() {
  // Normally gone already (OnDisable runs before a live component is freed).
  if (world_ && body_ && body_->registered) world_->Unregister(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

bool Collider::IsRegistered() const { return body_ && body_->registered; }

void Collider::Refresh() {
  if (!IsRegistered()) return;
  // Copied first, so the rejoin does not depend on what Unregister does to world_.
  PhysicsWorld* w = world_;
  w->Unregister(*this);
  body_->shape.reset();
  w->Register(*this);
}

// On false, min and max are left untouched.
bool Collider::WorldBox(Vec3& min, Vec3& max) const {
  if (!IsRegistered()) return false;
  btVector3 lo, hi;
  body_->object->getCollisionShape()->getAabb(body_->object->getWorldTransform(), lo, hi);
  min = FromBt(lo);
  max = FromBt(hi);
  return true;
}

}  // namespace sk
