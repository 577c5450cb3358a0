#pragma once
// The collision world: every enabled collider of the live scene, on layers 0-31, queried by ray,
// sphere and capsule casts and sphere overlaps, plus the trigger bookkeeping. Collision only: the
// game moves everything itself (character controllers, levers, lifts); nothing here simulates
// bodies. Reached as Engine::Current()->System<PhysicsWorld>() or PhysicsWorld::Current().
//
// Colliders join on OnEnable and leave on OnDisable (deactivation, disabling, destruction).
// Collider poses follow their nodes: the fixed step pushes every moved node to the world
// (SceneNode::TransformVersion), and each query or Move first pushes the colliders that moved
// recently, so a lever turning during Update is seen by a ray cast later in the same frame.
// A collider still for about half a second is only re-checked by the fixed step, which keeps
// queries independent of the number of static colliders.
//
// Layers: a query takes a layer mask (bit n = layer n, so the ground layer 10 is 1024).
// Character controllers also obey a layer collision matrix (IgnoreLayerCollision), as do trigger
// contacts. Queries skip trigger volumes unless asked (E_TriggerQuery::Collide).
//
// Triggers: the rule of OnTriggerEnter/OnTriggerExit is written in collider.h.
//
// Cost and memory: queries and moves allocate nothing in steady state (scratch buffers are
// members, grown only when a level first needs more; the broadphase pair table is sized for
// 2 048 pairs at start-up). The world lives as long as the engine; colliders leave it one by one
// with their nodes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/math3d.h"

namespace sk {

class Collider;
class SceneNode;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

enum class E_TriggerQuery : uint8_t { Ignore, Collide };

// The nearest hit of a cast. `point` lies on the surface hit; `normal` is that surface's normal
// facing the caster; `distance` is how far the origin (or the cast shape) travelled.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  SceneNode* node = nullptr;
};

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world (created on first use); null without an engine.
  static PhysicsWorld* Current();

  // Fixed step: push moved colliders, then trigger enter/exit.
  void FixedStep() override;
  // While the old scene's nodes go, their contacts end without messages (a volume being
  // unloaded is not left by anyone); announcements resume with the next physics step.
  void BeforeSceneChange() override;

  // Layer collision matrix for character moves and trigger contacts (default: all collide).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  uint32_t LayerCollisionMask(int layer) const;

  // Nearest hit along a ray within maxDistance. A zero direction logs once and hits nothing.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
               E_TriggerQuery triggers = E_TriggerQuery::Ignore);
  // Nearest hit of a sphere swept from origin along direction. Colliders the sphere already
  // overlaps at the start are not reported.
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                  RaycastHit& hit, E_TriggerQuery triggers = E_TriggerQuery::Ignore);
  // As SphereCast, for the capsule whose cap centres are point1 and point2.
  bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                   uint32_t layerMask, RaycastHit& hit, E_TriggerQuery triggers = E_TriggerQuery::Ignore);
  // Every collider whose shape touches the sphere, each once; `out` is cleared first (its
  // capacity is kept, so a caller-owned vector makes this allocation-free). Returns the count.
  int OverlapSphere(Vec3 center, float radius, uint32_t layerMask, std::vector<Collider*>& out,
                    E_TriggerQuery triggers = E_TriggerQuery::Ignore);

  // Pushes the recently moved colliders to the world (queries call it themselves).
  void SyncTransforms();
  int ColliderCount() const;

  // Blocks the collision library took from malloc since start-up (its released blocks are
  // recycled, so this stops rising once every pool is at size), for allocation checks.
  static uint64_t LibraryAllocations();

  struct Impl;
  Impl& Internal() { return *impl_; }

 private:
  friend class Collider;
  void Register(Collider& collider);
  void Unregister(Collider& collider);

  std::unique_ptr<Impl> impl_;
};

}  // namespace sk
