#pragma once
// Inside the physics module only: the collision library's objects behind PhysicsWorld and
// Collider. Nothing outside src/platform/physics includes this header.
#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene_node.h"

namespace sk {

inline btVector3 ToBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

// A built shape and the data it points into (a mesh's vertex and index arrays).
struct ColliderShape {
  std::vector<float> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btCollisionShape> shape;  // declared last: destroyed before what it reads
};

// A collider's presence in the world, kept while the collider lives (a pooled actor switched off
// and on again keeps its shape).
struct ColliderBody {
  Collider* owner = nullptr;
  std::unique_ptr<ColliderShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a ghost object for triggers and characters
  Vec3 scale = Vec3::One();                   // world scale the shape was built for
  Vec3 center;                                // centre offset last pushed
  uint32_t version = 0;                       // node TransformVersion last pushed
  int slot = -1;                              // in Impl::bodies while registered
  int awakeSlot = -1;                         // in Impl::awake while recently moved
  int triggerSlot = -1;                       // in Impl::triggers for trigger volumes
  int quietSteps = 0;
  bool trigger = false;
  bool character = false;
  bool detectCollisions = true;  // characters only: blocks and is blocked by other characters
  bool registered = false;
};

inline ColliderBody* BodyOf(const btCollisionObject* o) {
  return o ? static_cast<ColliderBody*>(o->getUserPointer()) : nullptr;
}

// Broadphase groups: pairs are kept only between characters and what a character needs to know
// about (solids for pushing out, triggers for contacts); solid-solid pairs are never stored.
enum : int {
  kGroupSolid = 1 << 0,
  kGroupTrigger = 1 << 1,
  kGroupCharacter = 1 << 2,
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Places the body where its node is now (building a new shape when the scale changed).
  void PushPose(ColliderBody& b);
  bool PoseChanged(const ColliderBody& b) const;
  void Wake(ColliderBody& b);
  void Sleep(ColliderBody& b);
  void SyncAwake();
  void SyncAll();
  bool LayersCollide(int a, int b) const { return (layerMatrix[a] >> b) & 1u; }

  // Triggers (physics_triggers.cpp).
  void UpdateTriggers();
  void EndContactsOf(Collider& c);
  void FlushEvents();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btGhostPairCallback ghostCallback;
  btCollisionWorld world;

  std::vector<ColliderBody*> bodies;
  std::vector<ColliderBody*> awake;
  std::vector<ColliderBody*> triggers;
  uint32_t layerMatrix[32];

  struct Contact {
    Collider* trigger;
    Collider* other;
    uint32_t seenStep;
    bool delivered;  // its enter went out, so its end sends an exit
  };
  struct Event {
    Handle<Collider> trigger;
    Handle<Collider> other;
    bool enter;
  };
  std::vector<Contact> contacts;
  std::vector<Event> events;
  uint32_t step = 0;
  bool flushing = false;
  bool silent = false;  // a scene is being unloaded
  bool warnedDirection = false;
};

// Whether a query with this mask and trigger setting sees the body.
inline bool QuerySees(const ColliderBody* b, uint32_t layerMask, E_TriggerQuery triggers) {
  if (!b || !b->registered) return false;
  if (b->trigger && triggers == E_TriggerQuery::Ignore) return false;
  return (layerMask & LayerBit(b->owner->Node().Layer())) != 0;
}

}  // namespace sk
