#pragma once
// The pooled hit effects of the level (CombatEffectsManager, src/player) that the receive
// operations start. Each plays one copy of its effect once at pos, facing dir.
#include "platform/math3d.h"

namespace sk {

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

  static ICombatEffectsManager* Instance() { return s_instance; }
  static void SetInstance(ICombatEffectsManager* effects) { s_instance = effects; }

 private:
  inline static ICombatEffectsManager* s_instance = nullptr;
};

}  // namespace sk
