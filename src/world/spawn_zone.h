#pragma once
// A spawn zone: a trigger volume, a direct child of its GameZone. When the hero walks in it closes
// its gates, switches to the action music and brings enemies from the mission's pools in at its
// spawn points, all at once (simple mode: one per point, from the point's difficulty up) or in
// scripted rounds. When every enemy it brought in is dead it opens the exit gate, returns to the
// calm music and switches the zone's usable objects back on. The game zone is accomplished when
// all its spawn zones are E_FINISHED.
//
// The code is split by topic: spawn_zone.cpp (trigger, physics step, gates, music),
// spawn_zone_routines.cpp (what the spawn routines it shares with the dojo ask of it),
// spawn_zone_points.cpp (the choice of a spawn point). Routines run on the zone and stop with
// Restart().
#include <vector>

#include "core/actor_enums.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/handle.h"
#include "world/spawn_routines.h"

namespace sk {

class Agent;
class GameZone;
class PadLock;
class SpawnPointEnemy;

class SpawnZone : public Component {
 public:
  enum class E_State { E_WAITING_FOR_START = 0, E_SPAWNING_ENEMIES = 1, E_IN_PROGRESS = 2, E_FINISHED = 3 };

  struct RoundInfo {
    struct SpawnInfo {
      E_EnemyType EnemyType = E_EnemyType::None;
      std::vector<ComponentRef<SpawnPointEnemy>> SpawnPoint;  // empty: the zone's SpawnPoints
      float SpawnDelay = 0;                                  // seconds before this enemy
      bool RotateToPlayer = true;
      bool WhenKilledStopSpawn = false;  // the key enemy: its death ends the rounds
    };
    std::vector<SpawnInfo> Spawns;
    float SpawnDelay = 0;             // the longest wait before the round starts
    int MinEnemiesFomLastRound = 0;   // starts early once no more than this many are alive
  };

  std::vector<RoundInfo> SpawnRounds;  // empty: simple mode
  std::vector<ComponentRef<SpawnPointEnemy>> SpawnPoints;
  ComponentRef<PadLock> LockIn;
  ComponentRef<PadLock> LockOut;
  std::vector<Handle<Agent>> EnemiesAlive;
  GameZone* MyGameZone = nullptr;
  E_State State = E_State::E_WAITING_FOR_START;

  // Called by the game zone: Enable opens both gates, Restart stops the routines and waits again.
  void Enable();
  void Restart();
  bool IsFinished() const { return State == E_State::E_FINISHED; }

  bool IsActive() const;  // some enemy it brought in is alive
  Agent* GetEnemy(int index) const;
  int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }
  // Prefers points about 7 from the hero with no enemy within 2; null for an empty list.
  SpawnPointEnemy* GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // The simple or the rounds routine, as the zone's data asks.
  TimedRoutine SpawnEnemies();
  // The shared spawn routines' questions (spawn_routines.h).
  friend struct SpawnRoutines<SpawnZone>;
  static constexpr bool kPlaysSpawnAnimation = true;
  void BeginSpawning();
  void EndSpawning();
  void StartSpawnRoutine(TimedRoutine routine);
  E_NextRound NextRound(const RoundInfo& round);
  void OnRoundSpawn(const RoundInfo::SpawnInfo& spawn, Agent& enemy);
  void LogNoFreeEnemy(const SpawnPointEnemy& point) const;
  void LogNoPoint(int round, int enemy) const;
  void LogNoPool(int round, int enemy, E_EnemyType type) const;
  // Takes the new enemy into the zone (and the count of living ones).
  void AddSpawned(Agent& enemy);
  int AliveCount() const;
  Agent* Hero() const;
  SceneNode* zoneObject_ = nullptr;
  Handle<Agent> keyEnemy_;
};

}  // namespace sk
