/*
 * Lends out arrows and tells free from flying by the layer of each scene object, with no separate
 * list to keep in step. Init makes switched-off free copies, Get marks one in use, and Return
 * starts Hide, which frees it again after a wait.
 */
#include "player/arrow_projectile_cache.h"

#include <string>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
const Vec3 kOutOfSight{0, 0, 10000};
}  // namespace

void ArrowProjectileCache::Init(std::string_view arrowTemplate, int count) {
  Engine* engine = Engine::Current();
  if (!engine || arrowTemplate.empty()) return;
  Cache.reserve(Cache.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    SceneNode* copy = engine->Res().Instantiate(arrowTemplate);
    if (!copy) return;  // Resources logged the file
    copy->SetName(copy->Name() + std::to_string(i));
    copy->SetActive(false);
    copy->SetLayer(cache_free);
    Cache.push_back(std::make_unique<ArrowProjectile>(*copy));
  }
}

ArrowProjectile* ArrowProjectileCache::Get() {
  for (const std::unique_ptr<ArrowProjectile>& a : Cache) {
    SceneNode* n = a->ArrowObject.Get();
    if (!n || n->Layer() != cache_free) continue;
    n->SetActive(true);
    n->SetPosition(kOutOfSight);
    n->SetLayer(cache_inuse);
    return a.get();
  }
  return nullptr;
}

bool ArrowProjectileCache::Return(ArrowProjectile* arrow, Component& runner) {
  // The pointer is compared with the pool's own before it is used, so a foreign arrow is never
  // dereferenced.
  for (const std::unique_ptr<ArrowProjectile>& a : Cache)
    if (a.get() == arrow) {
      runner.StartRoutine(Hide(arrow->ArrowObject));
      return true;
    }
  return false;
}

TimedRoutine ArrowProjectileCache::Hide(NodeHandle arrowObject) {
  if (SceneNode* n = arrowObject.Get()) n->SetActive(false);
  // The layer stays in use during the wait, so Get cannot hand the arrow out yet.
  co_await WaitForSeconds(kHideTime);
  // The node may have been destroyed during the wait, so the handle is resolved again.
  if (SceneNode* n = arrowObject.Get()) n->SetLayer(cache_free);
}

void ArrowProjectileCache::DestroyCopies() {
  Engine* engine = Engine::Current();
  for (const std::unique_ptr<ArrowProjectile>& a : Cache)
    if (SceneNode* n = a->ArrowObject.Get(); n && engine && !n->IsPendingDestroy()) engine->Destroy(n);
  // Frees the ArrowProjectile objects, so pointers handed out by Get end here.
  Cache.clear();
}

}  // namespace sk
