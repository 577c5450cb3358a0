#include "platform/physics/character_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_node.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace sk {
namespace {

// How far below the end of the down pass the ground still counts as touched: the skin gap
// itself plus as much again, so a character standing still on the ground stays grounded.
constexpr float kGroundProbeSkins = 2.0f;

struct CharacterSweepCallback : btCollisionWorld::ConvexResultCallback {
  CharacterSweepCallback(const CharacterMotion& motion, const btVector3& dir) : motion_(motion), dir_(dir) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return motion_.Blocks(BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface already touched and moved along or away from is not in the way.
    if (n.dot(dir_) >= -1e-4f || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    normal = n.normalized();
    point = r.m_hitPointLocal;
    object = r.m_hitCollisionObject;
    return r.m_hitFraction;
  }
  const CharacterMotion& motion_;
  btVector3 dir_;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  const btCollisionObject* object = nullptr;
};

// The deepest overlap between the character and one other body, as a push for the character.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
  explicit PenetrationCallback(const btCollisionObject* self) : self_(self) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    btScalar d = cp.getDistance();
    if (d >= deepest) return 0;
    deepest = d;
    // The normal lies on the second body, pointing at the first.
    push = a->getCollisionObject() == self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
  const btCollisionObject* self_;
  btScalar deepest = 0;
  btVector3 push{0, 0, 0};
};

struct GroundRayCallback : btCollisionWorld::ClosestRayResultCallback {
  GroundRayCallback(const CharacterMotion& motion, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), motion_(motion) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    ColliderBody* b = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return motion_.Blocks(b) && !b->character;
  }
  const CharacterMotion& motion_;
};

}  // namespace

CharacterMotion::CharacterMotion(PhysicsWorld::Impl& world, ColliderBody& self, const CharacterController& c)
    : world_(world), self_(self) {
  auto* capsule = static_cast<btCapsuleShape*>(self.shape->shape.get());
  shape_ = capsule;
  float r = capsule->getRadius();
  float h = 2 * (capsule->getHalfHeight() + r);
  layer_ = c.Node().Layer();
  detect_ = c.detectCollisions;
  skin_ = std::clamp(c.skinWidth, 0.001f, r);
  stepOffset_ = std::clamp(c.stepOffset, 0.0f, h);
  halfHeight_ = h * 0.5f;
  minWalkableY_ = std::cos(std::clamp(c.slopeLimit, 0.0f, 90.0f) * kDeg2Rad) - 1e-4f;
}

bool CharacterMotion::Blocks(const ColliderBody* other) const {
  if (!other || other == &self_ || !other->registered || other->trigger) return false;
  if (!world_.LayersCollide(layer_, other->owner->Node().Layer())) return false;
  if (other->character) return detect_ && static_cast<const CharacterController*>(other->owner)->detectCollisions;
  return true;
}

bool CharacterMotion::Walkable(const Hit& h) const { return !h.body->character && h.normal.y >= minWalkableY_; }

bool CharacterMotion::Standable(const Hit& h, Vec3 center, float maxGroundY) {
  if (Walkable(h)) return true;
  if (h.body->character || h.normal.y < 0.5f || h.point.y > maxGroundY + 1e-3f) return false;
  // Look just beyond the contact, away from the capsule's axis: on an edge that is the top face.
  Vec3 away(h.point.x - center.x, 0, h.point.z - center.z);
  away = away.Normalized();
  btVector3 from = ToBt(h.point + away * 0.01f + Vec3::Up() * 0.05f);
  btVector3 to = ToBt(h.point + away * 0.01f - Vec3::Up() * 0.05f);
  GroundRayCallback cb(*this, from, to);
  world_.world.rayTest(from, to, cb);
  return cb.hasHit() && cb.m_hitNormalWorld.normalized().y() >= minWalkableY_;
}

CharacterMotion::Hit CharacterMotion::Sweep(Vec3 from, Vec3 to) {
  Hit h;
  btVector3 d = ToBt(to - from);
  if (d.length2() < 1e-14f) return h;
  btTransform a(btQuaternion::getIdentity(), ToBt(from));
  btTransform b(btQuaternion::getIdentity(), ToBt(to));
  CharacterSweepCallback cb(*this, d.normalized());
  world_.world.convexSweepTest(shape_, a, b, cb);
  if (!cb.object) return h;
  h.hit = true;
  h.fraction = cb.m_closestHitFraction;
  h.normal = FromBt(cb.normal);
  h.point = FromBt(cb.point);
  h.body = BodyOf(cb.object);
  return h;
}

float CharacterMotion::Travel(const Hit& h, Vec3 dir, float length) const {
  float facing = std::max(-Dot(dir, h.normal), 0.2f);
  return std::max(0.0f, h.fraction * length - skin_ / facing);
}

void CharacterMotion::Place(Vec3 center) {
  btTransform x(btQuaternion::getIdentity(), ToBt(center));
  self_.object->setWorldTransform(x);
}

void CharacterMotion::Depenetrate(Vec3& center) {
  btGhostObject* ghost = btGhostObject::upcast(self_.object.get());
  float budget = static_cast<btCapsuleShape*>(shape_)->getRadius();  // per move: deep overlaps take a few
  for (int iteration = 0; iteration < 4 && budget > 0; ++iteration) {
    Place(center);
    Vec3 push;
    bool any = false;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = ghost->getOverlappingObject(i);
      if (!Blocks(BodyOf(other))) continue;
      PenetrationCallback cb(self_.object.get());
      world_.world.contactPairTest(self_.object.get(), other, cb);
      if (cb.deepest < -1e-3f) {
        push += FromBt(cb.push) * (-cb.deepest + 1e-3f);
        any = true;
      }
    }
    if (!any) break;
    float length = push.Magnitude();
    if (length > budget) push = push * (budget / length);
    budget -= std::min(length, budget);
    center += push;
  }
}

float CharacterMotion::UpPass(Vec3& center, float distance) {
  if (distance <= 1e-6f) return 0;
  Hit h = Sweep(center, center + Vec3::Up() * distance);
  float rose = h.hit ? Travel(h, Vec3::Up(), distance) : distance;
  center.y += rose;
  return rose;
}

bool CharacterMotion::SidePass(Vec3& center, Vec3 move, E_CollisionFlags& flags) {
  const Vec3 intended = move;
  bool blocked = false;
  for (int i = 0; i < 4; ++i) {
    float length = move.Magnitude();
    if (length < 1e-6f) break;
    Vec3 dir = move / length;
    Hit h = Sweep(center, center + move);
    if (!h.hit) {
      center += move;
      break;
    }
    float t = Travel(h, dir, length);
    center += dir * t;
    Vec3 rest = dir * (length - t);
    if (Walkable(h)) {
      // Up the slope, keeping the horizontal progress asked for.
      rest.y = -(rest.x * h.normal.x + rest.z * h.normal.z) / h.normal.y;
    } else {
      blocked = true;
      flags |= h.normal.y < -0.7f ? kCollisionAbove : kCollisionSides;
      // Walls, steep slopes and actors are slid along as if they were upright.
      Vec3 across(h.normal.x, 0, h.normal.z);
      float m = across.Magnitude();
      if (m < 1e-4f) break;
      across = across / m;
      rest -= across * Dot(rest, across);
    }
    if (Dot(rest, intended) <= 1e-6f) break;  // never back against the wish
    move = rest;
  }
  return blocked;
}

bool CharacterMotion::DownPass(Vec3& center, float distance, float reach, bool stepped, float maxGroundY,
                               E_CollisionFlags& flags) {
  const float probe = std::max(reach, kGroundProbeSkins * skin_);
  Vec3 move(0, -(distance + probe), 0);
  bool first = true;
  for (int i = 0; i < 4; ++i) {
    float length = move.Magnitude();
    if (length < 1e-6f) return true;
    Vec3 dir = move / length;
    Hit h = Sweep(center, center + move);
    if (!h.hit) {
      // Nothing within reach: fall the asked distance (the reach was only a look).
      center += dir * std::max(0.0f, length - (first ? probe : 0.0f));
      return true;
    }
    float t = Travel(h, dir, length);
    bool ground = Standable(h, center + dir * (h.fraction * length), maxGroundY);
    if (first && stepped && !ground) return false;
    first = false;
    center += dir * t;
    if (h.normal.y > 0) flags |= kCollisionBelow;
    if (ground) return true;
    // Too steep to stand on: slide down along it.
    Vec3 rest = dir * (length - t);
    rest -= h.normal * Dot(rest, h.normal);
    if (rest.y > -1e-5f) return true;
    move = rest;
  }
  return true;
}

namespace {
float HorizontalDistance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.z * d.z);
}
}  // namespace

E_CollisionFlags CharacterMotion::Run(Vec3& center, Vec3 displacement, bool wasGrounded) {
  Vec3 base = center;
  Depenetrate(base);
  Vec3 horizontal(displacement.x, 0, displacement.z);
  float up = std::max(displacement.y, 0.0f);
  float down = std::max(-displacement.y, 0.0f);
  // A grounded walker keeps to the ground over drops up to stepOffset (stairs down, dips).
  float reach = wasGrounded && up == 0 ? stepOffset_ : 0.0f;
  const float maxGroundY = base.y - halfHeight_ + stepOffset_;

  // Flat first; most moves end here with two sweeps.
  E_CollisionFlags flags = kCollisionNone;
  Vec3 flat = base;
  if (UpPass(flat, up) < up - 1e-4f) flags |= kCollisionAbove;
  bool blocked = SidePass(flat, horizontal, flags);
  DownPass(flat, down, reach, false, maxGroundY, flags);
  center = flat;
  if (!blocked || !wasGrounded || stepOffset_ <= 0) return flags;

  // Stopped by something: try again lifted by stepOffset, and keep that if it got further.
  E_CollisionFlags stepFlags = kCollisionNone;
  Vec3 stepped = base;
  float rose = UpPass(stepped, up + stepOffset_);
  if (rose < up - 1e-4f) stepFlags |= kCollisionAbove;
  float raised = std::max(0.0f, rose - up);
  SidePass(stepped, horizontal, stepFlags);
  if (raised <= 1e-5f || !DownPass(stepped, raised + down, reach, true, maxGroundY, stepFlags)) return flags;
  if (HorizontalDistance(base, stepped) <= HorizontalDistance(base, flat) + 1e-4f) return flags;
  center = stepped;
  return stepFlags;
}

}  // namespace sk
