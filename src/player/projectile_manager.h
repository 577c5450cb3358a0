#pragma once
// The level's arrows: a pool of 10 made when the manager is created, the arrows in flight moved
// and tested against the hero once per frame, and at most one finished arrow retired per physics
// step. One per level; registered as Instance() and as the bow attack's IProjectileManager while
// it lives. With every arrow in flight a new shot is skipped (one log line per dry spell).
#include <string>
#include <vector>

#include "anim/i_projectile_manager.h"
#include "platform/component.h"
#include "player/arrow_projectile_cache.h"

namespace sk {

class ProjectileManager : public Component, public IProjectileManager {
 public:
  static constexpr int kPoolSize = 10;

  std::string Arrow;  // template path of the arrow
  ArrowProjectileCache Cache;
  std::vector<ArrowProjectile*> ArrowsInAir;

  static ProjectileManager* Instance();

  void SpawnArrow(Agent* attacker, Vec3 pos, Vec3 dir, float speed, float damage) override;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  bool reportedDry_ = false;
};

}  // namespace sk
