#pragma once
// The level's arrows (ProjectileManager, a layer above this one) as the bow attack launches them.
// Registered by the manager while it lives; with none, a shot is lost.
#include "platform/math3d.h"

namespace sk {

class Agent;

class IProjectileManager {
 public:
  virtual ~IProjectileManager() = default;
  // Launches one arrow of `attacker` from `pos` along `dir`.
  virtual void SpawnArrow(Agent* attacker, Vec3 pos, Vec3 dir, float speed, float damage) = 0;

  static IProjectileManager* Instance() { return s_instance; }
  static void SetInstance(IProjectileManager* projectiles) { s_instance = projectiles; }

 private:
  inline static IProjectileManager* s_instance = nullptr;
};

}  // namespace sk
