/*
 * Runs arrows from a fixed pool: SpawnArrow takes one from Cache and lists it in ArrowsInAir,
 * Update moves the listed arrows, and FixedUpdate hands finished ones back. Awake must come first,
 * since it fills the pool and publishes the instance.
 */
#include "player/projectile_manager.h"

#include <algorithm>

#include "core/agent.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/game_links.h"
#include "world/mission.h"
#include "world/scene_singletons.h"

namespace sk {

namespace {
ProjectileManager* g_instance = nullptr;

void ClearInstance() { g_instance = nullptr; }

// The linked player wins; the mission's player is the fallback. The result may be null, and Update
// passes it on to the arrows as it is.
Agent* Hero() {
  if (GameLinks::player) return GameLinks::player->PlayerAgent();
  Mission* mission = Mission::Instance();
  return mission ? mission->PlayerAgent() : nullptr;
}
}  // namespace

ProjectileManager* ProjectileManager::Instance() { return g_instance; }

void ProjectileManager::Awake() {
  g_instance = this;
  IProjectileManager::SetInstance(this);
  RegisterSceneSingleton(&ClearInstance);
  Cache.Init(Arrow, kPoolSize);
  // Reserved after Init so that the list has room for the whole pool and a shot does not
  // reallocate it.
  ArrowsInAir.reserve(Cache.Cache.size());
}

void ProjectileManager::OnDestroy() {
  Cache.DestroyCopies();
  ArrowsInAir.clear();
  // Each pointer is cleared only if it still names this object, so a newer manager's registration
  // survives the old one's end.
  if (g_instance == this) g_instance = nullptr;
  if (IProjectileManager::Instance() == this) IProjectileManager::SetInstance(nullptr);
}

void ProjectileManager::SpawnArrow(Agent* attacker, Vec3 pos, Vec3 dir, float speed, float damage) {
  ArrowProjectile* arrow = Cache.Get();
  if (!arrow) {
    if (!reportedDry_)
      Log("ProjectileManager: all %d arrows are in flight (high-water mark %d); the shot is skipped",
          static_cast<int>(Cache.Cache.size()), static_cast<int>(ArrowsInAir.size()));
    reportedDry_ = true;
    return;
  }
  // A successful shot ends the dry spell, so the next empty pool is logged again.
  reportedDry_ = false;
  arrow->Init(attacker, pos, dir, speed, damage);
  ArrowsInAir.push_back(arrow);
}

void ProjectileManager::Update() {
  if (ArrowsInAir.empty()) return;
  Agent* hero = Hero();
  float dt = Time::DeltaTime();
  for (ArrowProjectile* a : ArrowsInAir) a->Update(hero, dt);
}

void ProjectileManager::FixedUpdate() {
  auto it = std::find_if(ArrowsInAir.begin(), ArrowsInAir.end(), [](const ArrowProjectile* a) { return a->IsFinished(); });
  if (it == ArrowsInAir.end()) return;
  // The hide routine runs on the mission's object: the arrow's own is switched off.
  Component* runner = Mission::Instance();
  if (!runner) runner = this;
  // The arrow is returned before the erase, which invalidates the iterator.
  Cache.Return(*it, *runner);
  ArrowsInAir.erase(it);
}

}  // namespace sk
