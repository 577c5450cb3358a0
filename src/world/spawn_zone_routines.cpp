// SpawnZone: the simple and the rounds routines that bring enemies in.
#include <cmath>

#include "core/agent.h"
#include "core/i_combat_effects_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/mission.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_support.h"
#include "world/spawn_zone.h"

namespace sk {

TimedRoutine SpawnZone::SpawnEnemiesSimple() {
  State = E_State::E_SPAWNING_ENEMIES;
  co_await EndOfFrame();
  for (size_t i = 0; i < SpawnPoints.size(); ++i) {
    co_await WaitForSeconds(0.2f);
    SpawnPointEnemy* point = SpawnPoints[i].Get();
    if (!point || CurrentDifficulty() < point->Difficulty) continue;
    StartRoutine(SpawnEnemy(Handle<SpawnPointEnemy>(point)));
    co_await WaitForSeconds(Random::Range(0.1f, 0.4f));
  }
  co_await WaitForSeconds(4.0f);
  State = E_State::E_IN_PROGRESS;
}

TimedRoutine SpawnZone::SpawnEnemy(Handle<SpawnPointEnemy> point) {
  if (SpawnPointEnemy* p = point.Get()) PlaySpawnEffect(p->Node());
  co_await WaitForSeconds(0.1f);
  SpawnPointEnemy* p = point.Get();
  if (!p) co_return;
  Agent* enemy = TakeEnemy(p->EnemyType, p->Node());
  if (!enemy) {
    // The level's pools are sized for its points; a short pool loses this enemy, not the fight.
    Log("SpawnZone %s: no free enemy for spawn point %s; skipped", Node().Name().c_str(), p->Node().Name().c_str());
    co_return;
  }
  enemy->PrepareForStart();
  if (!p->SpawnAnimation.empty()) enemy->PlayAnim(p->SpawnAnimation.c_str());
  AddSpawned(*enemy);
}

TimedRoutine SpawnZone::SpawnEnemiesInRounds() {
  // The rounds are scene data: they do not change while the routine runs.
  State = E_State::E_SPAWNING_ENEMIES;
  keyEnemy_.Reset();
  for (size_t r = 0; r < SpawnRounds.size(); ++r) {
    const RoundInfo& round = SpawnRounds[r];
    for (float delay = round.SpawnDelay; delay > 0; delay -= 0.5f) {
      if (Agent* key = keyEnemy_.Get(); key && !key->IsAlive()) {
        State = E_State::E_IN_PROGRESS;  // the key enemy fell: no further enemies come
        co_return;
      }
      if (AliveCount() <= round.MinEnemiesFomLastRound) break;
      co_await WaitForSeconds(0.5f);
    }
    for (size_t s = 0; s < round.Spawns.size(); ++s) {
      const RoundInfo::SpawnInfo& spawn = round.Spawns[s];
      if (spawn.SpawnDelay > 0) co_await WaitForSeconds(spawn.SpawnDelay);
      SpawnPointEnemy* point = GetAvailableSpawnPoint(spawn.SpawnPoint.empty() ? SpawnPoints : spawn.SpawnPoint);
      if (!point) {
        Log("SpawnZone %s: round %d has no spawn point for its enemy %d; skipped", Node().Name().c_str(),
            static_cast<int>(r), static_cast<int>(s));
        continue;
      }
      if (spawn.RotateToPlayer) FaceHero(point->Node(), Hero());
      Handle<SpawnPointEnemy> at(point);
      bool free = false;
      if (!PoolOf(spawn.EnemyType, free)) {
        Log("SpawnZone %s: the level has no pool of the enemy kind of round %d, enemy %d; skipped",
            Node().Name().c_str(), static_cast<int>(r), static_cast<int>(s));
        continue;
      }
      while (!free) {
        co_await WaitForSeconds(0.2f);  // every copy of that kind is out: wait for one to come back
        PoolOf(spawn.EnemyType, free);
      }
      Agent* enemy = at.Get() ? TakeEnemy(spawn.EnemyType, at->Node()) : nullptr;
      if (!enemy) continue;
      PlaySpawnEffect(at->Node());
      enemy->PrepareForStart();
      AddSpawned(*enemy);
      if (spawn.WhenKilledStopSpawn) keyEnemy_ = Handle<Agent>(enemy);
      co_await WaitForSeconds(0.1f);
    }
  }
  State = E_State::E_IN_PROGRESS;
}

}  // namespace sk
