#pragma once
// A game zone: the enemies alive in it and the resolution of melee hits against them. Story
// levels use GameZone; the dojo its own kind. Zones are switched on and off by the mission.
#include <vector>

#include "core/actor_enums.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math3d.h"

namespace sk {

class Agent;
class InteractionGameObject;
class SceneNode;
class AnimAttackData;

class GameZoneBaze : public Component {
 public:
  NodeHandle PlayerSpawn;  // where the hero appears in this zone
  std::vector<Handle<Agent>> _Enemies;
  uint32_t EnemiesChanges = 0;  // bumped by every change of _Enemies (probes re-bucket the list)
  std::vector<NodeHandle> DeadBodies;

  const std::vector<Handle<Agent>>& Enemies() const { return _Enemies; }
  void AddEnemy(Agent* agent);

  // Overridable operations.
  virtual void Enable();
  virtual void SetInProgress() {}
  virtual void Reset();
  virtual InteractionGameObject* GetNearestInteractionObject(Vec3 center, float maxLen);
  virtual bool IsInteractionObjectInRange(Vec3 center, float maxLen);
  virtual void BreakBreakableObjects(Agent* attacker);

  void Disable();
  void Restart() { Reset(); }

  // Hit resolution (game_zone_damage.cpp).
  void DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon, const AnimAttackData* data,
                     bool critical, bool knockdown);
  void EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls);
  void DoDamageToPlayer(Agent* attacker, const AnimAttackData* data, float distance);
  void DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon, const AnimAttackData* data);

  // Queries (game_zone_queries.cpp).
  bool IsEnemyInRange(Vec3 center, float maxLen) const;
  Agent* GetNearestAliveEnemy(Vec3 start, Vec3 end, float radius, const Agent* ignoreAgent) const;
  Agent* GetNearestAliveEnemy(Vec3 center, float radius, const Agent* ignoreAgent, E_EnemyType enemyType) const;
  Agent* GetNearestAliveEnemy(const Agent* agent, E_Direction direction, float maxRadius) const;

  void Awake() override;

 protected:
  void BaseReset();
  // Every enemy and dead body of the zone back to the mission's pools, last first.
  void ReturnActors();
  SceneNode* zoneObject_ = nullptr;

 private:
  TimedRoutine EnemiesRecvDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                 const AnimAttackData* data, bool critical, bool knockdown);
};

}  // namespace sk
