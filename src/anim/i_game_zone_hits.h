#pragma once
// The hit resolution of the level's current game zone as the attack states hand blows to it.
// The world layer sits above the animation layer, so its mission registers an implementation
// here while it lives (and clears it when it goes); with none registered, blows land nowhere.
// Every call forwards to whichever zone is current at that moment. Main thread only.
#include "core/actor_enums.h"

namespace sk {

class Agent;
class AnimAttackData;

class IGameZoneHits {
 public:
  virtual ~IGameZoneHits() = default;

  // A melee blow of `attacker` (the hero strikes everyone in reach, enemies only their target).
  virtual void DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon, const AnimAttackData* data,
                             bool critical, bool knockdown) = 0;
  // A finishing blow on an actor lying on the ground.
  virtual void DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                const AnimAttackData* data) = 0;
  // Damage to the hero when it stands within `distance` of `attacker`.
  virtual void DoDamageToPlayer(Agent* attacker, const AnimAttackData* data, float distance) = 0;
  // Pushes the other enemies within `range` and `angle` degrees in front of `attacker`.
  virtual void EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls) = 0;
  virtual void BreakBreakableObjects(Agent* attacker) = 0;
  // The hero's actor (null when the level has none).
  virtual Agent* PlayerAgent() = 0;

  static IGameZoneHits* Instance() { return s_instance; }
  static void SetInstance(IGameZoneHits* hits) { s_instance = hits; }

 private:
  inline static IGameZoneHits* s_instance = nullptr;
};

}  // namespace sk
