#pragma once
// A dojo round: the enemies one survival round brings in, all at once (one per spawn point, from
// the point's difficulty up) or in waves, and whether they are all dead yet. The record is scene
// data owned by its GameZoneDojo; its spawning routines run on the mission's current game zone,
// so they end when that zone's routines stop. Each round is played at most once per dojo scene.
// EnemiesAlive is reserved by the zone at creation: spawning does not allocate.
#include <vector>

#include "platform/component_registry.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "world/spawn_routines.h"
#include "world/dojo_round_info.h"

namespace sk {

class Agent;
class SpawnPointEnemy;

class DojoRound {
 public:
  using RoundInfo = DojoRoundInfo;
  enum class E_RoundState { E_WAITING_FOR_START = 0, E_SPAWNING_ENEMIES = 1, E_IN_PROGRESS = 2, E_FINISHED = 3 };

  std::vector<RoundInfo> SpawnRounds;  // empty: simple mode
  std::vector<ComponentRef<SpawnPointEnemy>> SpawnPoints;
  std::vector<Handle<Agent>> EnemiesAlive;  // the round's enemies not yet seen dead
  E_RoundState RoundState = E_RoundState::E_WAITING_FOR_START;

  // Puts the current zone in progress and starts the spawning on it.
  void Activate();
  // Each physics step while the round is played: forgets the dead; the round is won when the
  // spawning is over and nobody is left.
  void Update();
  // Prefers points about 7 from the hero with no enemy of the current zone within 2; any point when
  // none scores; null for an empty list.
  SpawnPointEnemy* GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const;

 private:
  // The shared spawn routines' questions (spawn_routines.h); the routines run on the current zone.
  friend struct SpawnRoutines<DojoRound>;
  static constexpr bool kPlaysSpawnAnimation = false;
  void BeginSpawning();
  void EndSpawning();
  void StartSpawnRoutine(TimedRoutine routine);
  E_NextRound NextRound(const RoundInfo& wave) const;
  void OnRoundSpawn(const RoundInfo::SpawnInfo&, Agent&) {}
  void AddSpawned(Agent& enemy);
  const Agent* Hero() const;
  void LogNoFreeEnemy(const SpawnPointEnemy& point) const;
  void LogNoPoint(int wave, int enemy) const;
  void LogNoPool(int wave, int enemy, E_EnemyType type) const;
};

}  // namespace sk
