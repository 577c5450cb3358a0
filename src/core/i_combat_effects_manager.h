#pragma once
// The pooled hit effects of the level (CombatEffectsManager, src/player) that the receive
// operations start. Each plays one copy of its effect once at pos, facing dir.
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class SceneNode;

class ICombatEffectsManager {
 public:
  virtual ~ICombatEffectsManager() = default;
  virtual void PlayBloodEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayBloodBigEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayBlockHitEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayBlockBreakEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayCriticalEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayKnockdownEffect(Vec3 pos, Vec3 dir) = 0;
  virtual void PlayDisappearEffect(Vec3 pos, Vec3 dir) = 0;
  // Where a spawner brings an enemy in (spawn zones, dojo rounds); default: no effect.
  virtual void PlaySpawnEffect(Vec3 /*pos*/, Vec3 /*dir*/) {}

  // Lasting effects carried by an attacker (the whirl and roll attacks): attached to `parent`
  // until given back. The defaults have no effect to give (none).
  virtual NodeHandle PlayWhirlEffect(SceneNode& /*parent*/) { return {}; }
  virtual void ReturnWhirlEffect(NodeHandle /*effect*/) {}
  virtual NodeHandle PlayRollEffect(SceneNode& /*parent*/) { return {}; }
  virtual void ReturnRolllEffect(NodeHandle /*effect*/) {}

  // The short slow motion of a telling blow (a stroke whose record asks for it that lands a
  // critical hit or a kill); default: none.
  virtual void DoSlowmotion() {}

  static ICombatEffectsManager* Instance() { return s_instance; }
  static void SetInstance(ICombatEffectsManager* effects) { s_instance = effects; }

 private:
  inline static ICombatEffectsManager* s_instance = nullptr;
};

}  // namespace sk
