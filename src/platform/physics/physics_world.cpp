#include "platform/physics/physics_world.h"

#include <cstdlib>
#include <vector>

#include "platform/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

// Steps a collider may stay still before only the fixed step looks at it again (~0.5 s).
constexpr int kQuietStepsBeforeSleep = 25;

// The collision library's heap goes through a recycling pool: blocks up to kPooledMax bytes are
// kept on per-size free lists when released and handed out again, so the broadphase tree, which
// frees and makes nodes as actors move between its sets, reaches a high-water mark and then
// stops calling malloc. Larger blocks go straight to malloc. A 16-byte header keeps the size
// class (the library frees without a size) and malloc's alignment. Main thread only, like the
// library's use here; memory on the lists is kept for the process's life.
constexpr size_t kPoolHeader = 16;
constexpr size_t kPoolGrain = 16;
constexpr size_t kPooledMax = 1024;
constexpr size_t kUnpooled = ~size_t{0};

struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* g_freeLists[kPooledMax / kPoolGrain + 1] = {};
uint64_t g_libraryAllocations = 0;

void* PooledAlloc(size_t size) {
  size_t cls = size <= kPooledMax ? (size + kPoolGrain - 1) / kPoolGrain : kUnpooled;
  if (cls != kUnpooled && g_freeLists[cls]) {
    FreeBlock* b = g_freeLists[cls];
    g_freeLists[cls] = b->next;
    return b;
  }
  ++g_libraryAllocations;
  size_t bytes = cls == kUnpooled ? size : cls * kPoolGrain;
  auto* raw = static_cast<unsigned char*>(std::malloc(kPoolHeader + (bytes ? bytes : 1)));
  if (!raw) return nullptr;
  *reinterpret_cast<size_t*>(raw) = cls;
  return raw + kPoolHeader;
}

void PooledFree(void* p) {
  if (!p) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kPoolHeader;
  size_t cls = *reinterpret_cast<size_t*>(raw);
  if (cls == kUnpooled) {
    std::free(raw);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = g_freeLists[cls];
  g_freeLists[cls] = b;
}

void InstallLibraryPool() {
  // Once per process, before the first world allocates anything through it, so every block the
  // pool is asked to free carries its header.
  static const bool installed = [] {
    btAlignedAllocSetCustom(PooledAlloc, PooledFree);
    return true;
  }();
  (void)installed;
}

btDefaultCollisionConstructionInfo ConfigInfo() {
  btDefaultCollisionConstructionInfo info;
  // Pools for contact queries; only a handful are alive at once (one per query).
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Grows the broadphase pair table once, at start-up, so that a crowd gathering later does not
// grow it during a frame. Uses stand-in proxies, before the ghost callback (which would look at
// their bodies) is installed.
void PresizePairTable(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs) {
  std::vector<btBroadphaseProxy> proxies(static_cast<size_t>(pairs) + 1);
  for (size_t i = 0; i < proxies.size(); ++i) {
    proxies[i].m_uniqueId = static_cast<int>(i) + 1;
    proxies[i].m_collisionFilterGroup = -1;
    proxies[i].m_collisionFilterMask = -1;
  }
  for (int i = 1; i <= pairs; ++i) cache.addOverlappingPair(&proxies[0], &proxies[i]);
  for (int i = 1; i <= pairs; ++i) cache.removeOverlappingPair(&proxies[0], &proxies[i], &dispatcher);
}

}  // namespace

PhysicsWorld::Impl::Impl()
    : config(ConfigInfo()), dispatcher(&config), world(&dispatcher, &broadphase, &config) {
  PresizePairTable(*broadphase.getOverlappingPairCache(), dispatcher, 2048);
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
  world.setForceUpdateAllAabbs(false);
  bodies.reserve(1024);
  awake.reserve(256);
  triggers.reserve(128);
  contacts.reserve(64);
  events.reserve(64);
  for (uint32_t& row : layerMatrix) row = kAllLayers;
}

PhysicsWorld::Impl::~Impl() {
  for (ColliderBody* b : bodies) {
    world.removeCollisionObject(b->object.get());
    b->registered = false;
    b->slot = b->awakeSlot = b->triggerSlot = -1;
  }
}

bool PhysicsWorld::Impl::PoseChanged(const ColliderBody& b) const {
  return b.owner->Node().TransformVersion() != b.version || b.owner->center != b.center;
}

void PhysicsWorld::Impl::PushPose(ColliderBody& b) {
  SceneNode& node = b.owner->Node();
  const Transform& t = node.WorldTransform();
  if (!b.character && t.scale != b.scale) {
    b.scale = t.scale;
    if (std::unique_ptr<ColliderShape> s = b.owner->BuildShape(t.scale)) {
      if (b.registered) world.removeCollisionObject(b.object.get());
      b.object->setCollisionShape(s->shape.get());
      b.shape = std::move(s);
      if (b.registered) {
        int group = b.trigger ? kGroupTrigger : kGroupSolid;
        world.addCollisionObject(b.object.get(), group, kGroupCharacter);
      }
    }
  }
  btTransform x;
  if (b.character) {
    x.setIdentity();
    x.setOrigin(ToBt(t.position + t.rotation * b.owner->center));
  } else {
    x.setRotation(ToBt(t.rotation));
    x.setOrigin(ToBt(t.TransformPoint(b.owner->center)));
  }
  b.object->setWorldTransform(x);
  b.version = node.TransformVersion();
  b.center = b.owner->center;
  if (b.registered) world.updateSingleAabb(b.object.get());
}

void PhysicsWorld::Impl::Wake(ColliderBody& b) {
  b.quietSteps = 0;
  if (b.awakeSlot >= 0) return;
  b.awakeSlot = static_cast<int>(awake.size());
  awake.push_back(&b);
}

void PhysicsWorld::Impl::Sleep(ColliderBody& b) {
  if (b.awakeSlot < 0) return;
  ColliderBody* last = awake.back();
  awake[b.awakeSlot] = last;
  last->awakeSlot = b.awakeSlot;
  awake.pop_back();
  b.awakeSlot = -1;
}

void PhysicsWorld::Impl::SyncAwake() {
  for (ColliderBody* b : awake)
    if (PoseChanged(*b)) {
      PushPose(*b);
      b->quietSteps = 0;
    }
}

void PhysicsWorld::Impl::SyncAll() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    ColliderBody& b = *bodies[i];
    if (PoseChanged(b)) {
      PushPose(b);
      Wake(b);
    } else if (b.awakeSlot >= 0 && !b.character && ++b.quietSteps > kQuietStepsBeforeSleep) {
      Sleep(b);
    }
  }
}

PhysicsWorld::PhysicsWorld() {
  InstallLibraryPool();
  impl_ = std::make_unique<Impl>();
}

PhysicsWorld::~PhysicsWorld() {
  for (ColliderBody* b : impl_->bodies) b->owner->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  return e ? &e->System<PhysicsWorld>() : nullptr;
}

uint64_t PhysicsWorld::LibraryAllocations() { return g_libraryAllocations; }

int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl_->bodies.size()); }

void PhysicsWorld::SyncTransforms() { impl_->SyncAwake(); }

void PhysicsWorld::BeforeSceneChange() { impl_->silent = true; }

void PhysicsWorld::FixedStep() {
  impl_->silent = false;
  impl_->SyncAll();
  // Drops broadphase pairs whose boxes parted; new pairs were added as bodies moved.
  impl_->world.computeOverlappingPairs();
  impl_->UpdateTriggers();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    Log("IgnoreLayerCollision: layers %d and %d must be 0-31", layerA, layerB);
    return;
  }
  if (ignore) {
    impl_->layerMatrix[layerA] &= ~LayerBit(layerB);
    impl_->layerMatrix[layerB] &= ~LayerBit(layerA);
  } else {
    impl_->layerMatrix[layerA] |= LayerBit(layerB);
    impl_->layerMatrix[layerB] |= LayerBit(layerA);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return !impl_->LayersCollide(layerA, layerB);
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
  return layer >= 0 && layer < 32 ? impl_->layerMatrix[layer] : 0u;
}

void PhysicsWorld::Register(Collider& c) {
  Impl& w = *impl_;
  if (!c.body_) {
    c.body_ = std::make_unique<ColliderBody>();
    c.body_->owner = &c;
  }
  ColliderBody& b = *c.body_;
  if (b.registered) return;
  bool character = c.IsCharacter();
  bool trigger = c.isTrigger && !character;
  Vec3 scale = character ? Vec3::One() : c.Node().WorldTransform().scale;
  if (!b.shape || b.scale != scale) {
    b.shape = c.BuildShape(scale);
    b.scale = scale;
  }
  if (!b.shape) return;  // BuildShape said why
  bool ghost = trigger || character;
  if (!b.object || ghost != (btGhostObject::upcast(b.object.get()) != nullptr)) {
    if (ghost) {
      auto g = std::make_unique<btGhostObject>();
      g->getOverlappingPairs().reserve(32);  // grown here, not in a frame when a crowd gathers
      b.object = std::move(g);
    } else {
      b.object = std::make_unique<btCollisionObject>();
    }
    b.object->setUserPointer(&b);
  }
  b.trigger = trigger;
  b.character = character;
  b.object->setCollisionShape(b.shape->shape.get());
  int flags = b.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.object->setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
  w.PushPose(b);
  int group = character ? kGroupCharacter : (trigger ? kGroupTrigger : kGroupSolid);
  int mask = character ? (kGroupSolid | kGroupTrigger | kGroupCharacter) : kGroupCharacter;
  w.world.addCollisionObject(b.object.get(), group, mask);
  b.registered = true;
  b.slot = static_cast<int>(w.bodies.size());
  w.bodies.push_back(&b);
  w.Wake(b);
  if (trigger) {
    b.triggerSlot = static_cast<int>(w.triggers.size());
    w.triggers.push_back(&b);
  }
  c.world_ = this;
}

void PhysicsWorld::Unregister(Collider& c) {
  Impl& w = *impl_;
  if (!c.body_ || !c.body_->registered) return;
  ColliderBody& b = *c.body_;
  ColliderBody* last = w.bodies.back();
  w.bodies[b.slot] = last;
  last->slot = b.slot;
  w.bodies.pop_back();
  b.slot = -1;
  w.Sleep(b);
  if (b.triggerSlot >= 0) {
    ColliderBody* lastTrigger = w.triggers.back();
    w.triggers[b.triggerSlot] = lastTrigger;
    lastTrigger->triggerSlot = b.triggerSlot;
    w.triggers.pop_back();
    b.triggerSlot = -1;
  }
  w.world.removeCollisionObject(b.object.get());
  b.registered = false;
  c.world_ = nullptr;
  // Last: the exit handlers may query the world, which no longer holds this collider.
  w.EndContactsOf(c);
}

}  // namespace sk
