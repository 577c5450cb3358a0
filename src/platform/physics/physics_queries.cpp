// Ray, shape-cast and overlap queries. Shapes and probes live on the stack: no heap traffic.
#include <algorithm>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include "platform/scene_node.h"

namespace sk {
namespace {

// Caps the cast length so that an infinite maxDistance still gives a finite end point.
constexpr float kMaxQueryDistance = 1.0e5f;

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, E_TriggerQuery triggers)
      : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {
    // The default caster is off by millimetres against round shapes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  // Replaces the base class's group and mask test, so the broadphase groups do not limit queries;
  // layer and trigger setting decide.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  uint32_t mask_;
  E_TriggerQuery triggers_;
};

// Nearest hit of a swept convex shape; hits whose surface does not face the motion (the shape
// already touches it and moves along or away) are not hits.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const btVector3& dir, uint32_t mask, E_TriggerQuery triggers)
      : dir_(dir), mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A capsule resting on a floor with normal (0,1,0) and sliding along (1,0,0) gives a dot
    // product of 0, so the floor does not stop it. Returning the unchanged fraction leaves the
    // search open for nearer hits, and a tie keeps the earlier one.
    if (n.dot(dir_) >= 0 || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    normal = n.normalized();
    point = r.m_hitPointLocal;
    object = r.m_hitCollisionObject;
    return r.m_hitFraction;
  }
  btVector3 dir_;
  uint32_t mask_;
  E_TriggerQuery triggers_;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  const btCollisionObject* object = nullptr;
};

// Collects the owners of the bodies touching the probe, without duplicates, into the caller's
// vector.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject* probe, uint32_t mask, E_TriggerQuery triggers, std::vector<Collider*>& out)
      : probe_(probe), mask_(mask), triggers_(triggers), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QuerySees(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance is a gap between the shapes; exactly zero counts as touching.
    if (cp.getDistance() > 0) return 0;
    const btCollisionObject* other = a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
    ColliderBody* body = BodyOf(other);
    // One collider can yield several contact points, so its owner is looked up before it is added.
    if (body && std::find(out_.begin(), out_.end(), body->owner) == out_.end()) out_.push_back(body->owner);
    return 0;
  }
  const btCollisionObject* probe_;
  uint32_t mask_;
  E_TriggerQuery triggers_;
  std::vector<Collider*>& out_;
};

void FillHit(RaycastHit& hit, const btCollisionObject* object, const btVector3& point, const btVector3& normal,
             float distance) {
  ColliderBody* body = BodyOf(object);
  hit.point = FromBt(point);
  hit.normal = FromBt(normal);
  hit.distance = distance;
  hit.collider = body ? body->owner : nullptr;
  hit.node = body ? body->owner->NodePtr() : nullptr;
}

}  // namespace

namespace {
// Validates a cast's direction and length; false (one log line per world) when unusable.
bool CastArgs(Vec3& direction, float& maxDistance, bool& warned, const char* what) {
  float length = direction.Magnitude();
  // Written as negated comparisons so that NaN is rejected too, since it fails every ordered
  // comparison.
  if (!(length > 1e-6f) || !(maxDistance >= 0)) {
    if (!warned) Log("%s: zero direction or negative distance, nothing hit", what);
    warned = true;
    return false;
  }
  // Callers rely on the unit length to turn a hit fraction into a distance: (0,0,4) with
  // maxDistance 10 becomes (0,0,1) and reaches 10 units, not 40.
  direction = direction / length;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

// Shared by the sphere and capsule casts: moves the shape without turning it and fills hit only on
// success. The direction must already have unit length and the awake bodies must be synced.
bool Sweep(btCollisionWorld& world, const btConvexShape& shape, const btQuaternion& rotation, Vec3 origin,
           Vec3 direction, float maxDistance, uint32_t mask, E_TriggerQuery triggers, RaycastHit& hit) {
  if (maxDistance <= 0) return false;
  btTransform from(rotation, ToBt(origin));
  btTransform to(rotation, ToBt(origin + direction * maxDistance));
  SweepCallback cb(ToBt(direction), mask, triggers);
  world.convexSweepTest(&shape, from, to, cb);
  if (!cb.object) return false;
  // A fraction of 0.25 over 8 units gives a distance of 2.
  FillHit(hit, cb.object, cb.point, cb.normal, cb.m_closestHitFraction * maxDistance);
  return true;
}
}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                           E_TriggerQuery triggers) {
  if (!CastArgs(direction, maxDistance, impl_->warnedDirection, "Raycast")) return false;
  // Nodes may have moved since the last step, so awake bodies are placed again before the test;
  // sleeping ones wait for the next FixedStep.
  impl_->SyncAwake();
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + direction * maxDistance);
  RayCallback cb(from, to, layerMask, triggers);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  FillHit(hit, cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld.normalized(),
          cb.m_closestHitFraction * maxDistance);
  return true;
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                              RaycastHit& hit, E_TriggerQuery triggers) {
  if (!CastArgs(direction, maxDistance, impl_->warnedDirection, "SphereCast")) return false;
  // A zero, negative or NaN radius falls back to a ray.
  if (!(radius > 0)) return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
  impl_->SyncAwake();
  btSphereShape sphere(radius);
  return Sweep(impl_->world, sphere, btQuaternion::getIdentity(), origin, direction, maxDistance, layerMask, triggers,
               hit);
}

bool PhysicsWorld::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                               uint32_t layerMask, RaycastHit& hit, E_TriggerQuery triggers) {
  Vec3 axis = point2 - point1;
  float length = axis.Magnitude();
  // Coincident points give no usable axis to divide by length, so this runs first and leaves the
  // argument check to SphereCast.
  if (length < 1e-5f) return SphereCast(point1, radius, direction, maxDistance, layerMask, hit, triggers);
  if (!CastArgs(direction, maxDistance, impl_->warnedDirection, "CapsuleCast")) return false;
  impl_->SyncAwake();
  // Bullet's capsule height is the distance between the cap centres, along local Y. Points at y
  // 0.5 and 1.5 with radius 0.5 give height 1, or 2 overall, centred at y 1; hence the rotation
  // from Up and the midpoint below.
  btCapsuleShape capsule(std::max(radius, 1e-3f), length);
  Quat q = FromToRotation(Vec3::Up(), axis / length);
  return Sweep(impl_->world, capsule, ToBt(q), (point1 + point2) * 0.5f, direction, maxDistance, layerMask, triggers,
               hit);
}

int PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                                E_TriggerQuery triggers) {
  // Cleared before the radius check, so an unusable radius leaves no old results behind.
  out.clear();
  if (!(radius > 0)) return 0;
  impl_->SyncAwake();
  btSphereShape sphere(radius);
  // The probe is never added to the world and is given no user pointer, so it has no body to
  // report.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform at;
  at.setIdentity();
  at.setOrigin(ToBt(center));
  probe.setWorldTransform(at);
  OverlapCallback cb(&probe, layerMask, triggers, out);
  impl_->world.contactTest(&probe, cb);
  return static_cast<int>(out.size());
}

}  // namespace sk
