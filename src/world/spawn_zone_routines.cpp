// SpawnZone: what the shared spawn routines (spawn_routines.h) ask of a zone.
#include "core/agent.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_routines.h"
#include "world/spawn_zone.h"

namespace sk {

// Only picks and creates the routine; OnTriggerEnter starts it on the zone.
TimedRoutine SpawnZone::SpawnEnemies() {
  return SpawnRounds.empty() ? SpawnRoutines<SpawnZone>::OnePerPoint(*this) : SpawnRoutines<SpawnZone>::InRounds(*this);
}

void SpawnZone::BeginSpawning() {
  State = E_State::E_SPAWNING_ENEMIES;
  keyEnemy_.Reset();
}

// From here on FixedUpdate may finish the zone, at its next step if no enemy is alive.
void SpawnZone::EndSpawning() { State = E_State::E_IN_PROGRESS; }

void SpawnZone::StartSpawnRoutine(TimedRoutine routine) { StartRoutine(std::move(routine)); }

// InRounds asks this every half second while the round's delay lasts: with a SpawnDelay of 2 at
// most four times, after which the round comes anyway. A round without delay never asks.
E_NextRound SpawnZone::NextRound(const RoundInfo& round) {
  if (Agent* key = keyEnemy_.Get(); key && !key->IsAlive()) {
    // On Stop the routine returns without calling EndSpawning, so the state has to move on here;
    // otherwise the zone would never finish.
    State = E_State::E_IN_PROGRESS;  // the key enemy fell: no further enemies come
    return E_NextRound::Stop;
  }
  // With a minimum of 2, three living enemies mean Wait and two mean Come.
  return AliveCount() <= round.MinEnemiesFomLastRound ? E_NextRound::Come : E_NextRound::Wait;
}

// A later key enemy replaces an earlier one, so only the last one's death stops the rounds.
void SpawnZone::OnRoundSpawn(const RoundInfo::SpawnInfo& spawn, Agent& enemy) {
  if (spawn.WhenKilledStopSpawn) keyEnemy_ = Handle<Agent>(&enemy);
}

void SpawnZone::LogNoFreeEnemy(const SpawnPointEnemy& point) const {
  Log("SpawnZone %s: no free enemy for spawn point %s; skipped", Node().Name().c_str(), point.Node().Name().c_str());
}

void SpawnZone::LogNoPoint(int round, int enemy) const {
  Log("SpawnZone %s: round %d has no spawn point for its enemy %d; skipped", Node().Name().c_str(), round, enemy);
}

void SpawnZone::LogNoPool(int round, int enemy, E_EnemyType) const {
  Log("SpawnZone %s: the level has no pool of the enemy kind of round %d, enemy %d; skipped", Node().Name().c_str(),
      round, enemy);
}

}  // namespace sk
