#include "world/dojo_round.h"

#include <algorithm>
#include <string>

#include "core/agent.h"
#include "core/enum_names.h"
#include "core/i_combat_effects_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_support.h"

namespace sk {
namespace {
GameZoneBaze* CurrentZone() {
  Mission* m = Mission::Instance();
  return m ? m->CurrentGameZone : nullptr;
}

const Agent* Hero() {
  Mission* m = Mission::Instance();
  return m ? m->PlayerAgent() : nullptr;
}
}  // namespace

void DojoRound::Activate() {
  GameZoneBaze* zone = CurrentZone();
  if (!zone) {
    Log("DojoRound: no current game zone; the round cannot start");
    return;
  }
  zone->SetInProgress();
  zone->StartRoutine(SpawnRounds.empty() ? SpawnEnemiesSimple() : SpawnEnemiesInRounds());
}

void DojoRound::Update() {
  if (RoundState == E_RoundState::E_WAITING_FOR_START) return;
  for (size_t i = EnemiesAlive.size(); i-- > 0;) {
    Agent* a = EnemiesAlive[i].Get();
    if (!a || !a->IsAlive()) EnemiesAlive.erase(EnemiesAlive.begin() + static_cast<long>(i));
  }
  if (RoundState == E_RoundState::E_IN_PROGRESS && EnemiesAlive.empty()) RoundState = E_RoundState::E_FINISHED;
}

void DojoRound::AddSpawned(Agent& enemy) {
  if (GameZoneBaze* zone = CurrentZone()) zone->AddEnemy(&enemy);
  EnemiesAlive.push_back(Handle<Agent>(&enemy));
}

TimedRoutine DojoRound::SpawnEnemiesSimple() {
  RoundState = E_RoundState::E_SPAWNING_ENEMIES;
  co_await EndOfFrame();
  for (size_t i = 0; i < SpawnPoints.size(); ++i) {
    co_await WaitForSeconds(0.2f);
    SpawnPointEnemy* point = SpawnPoints[i].Get();
    if (!point || CurrentDifficulty() < point->Difficulty) continue;
    if (GameZoneBaze* zone = CurrentZone()) zone->StartRoutine(SpawnEnemy(Handle<SpawnPointEnemy>(point)));
    co_await WaitForSeconds(Random::Range(0.1f, 0.4f));
  }
  co_await WaitForSeconds(4.0f);
  RoundState = E_RoundState::E_IN_PROGRESS;
}

TimedRoutine DojoRound::SpawnEnemy(Handle<SpawnPointEnemy> point) {
  if (SpawnPointEnemy* p = point.Get()) PlaySpawnEffect(p->Node());
  co_await WaitForSeconds(0.1f);
  SpawnPointEnemy* p = point.Get();
  if (!p) co_return;
  Agent* enemy = TakeEnemy(p->EnemyType, p->Node());
  if (!enemy) {
    // The dojo's pools are sized for its rounds; a short pool loses this enemy, not the round.
    Log("DojoRound: no free enemy for spawn point %s; skipped", p->Node().Name().c_str());
    co_return;
  }
  enemy->PrepareForStart();
  AddSpawned(*enemy);
}

TimedRoutine DojoRound::SpawnEnemiesInRounds() {
  RoundState = E_RoundState::E_SPAWNING_ENEMIES;
  for (size_t w = 0; w < SpawnRounds.size(); ++w) {
    const RoundInfo& wave = SpawnRounds[w];
    for (float delay = wave.SpawnDelay;
         delay > 0 && !EnemiesAlive.empty() && static_cast<int>(EnemiesAlive.size()) > wave.MinEnemiesFomLastRound;
         delay -= 0.5f)
      co_await WaitForSeconds(0.5f);
    for (size_t s = 0; s < wave.Spawns.size(); ++s) {
      const RoundInfo::SpawnInfo& spawn = wave.Spawns[s];
      if (spawn.SpawnDelay > 0) co_await WaitForSeconds(spawn.SpawnDelay);
      SpawnPointEnemy* point = GetAvailableSpawnPoint(spawn.SpawnPoint.empty() ? SpawnPoints : spawn.SpawnPoint);
      if (!point) {
        Log("DojoRound: wave %d has no spawn point for its enemy %d; skipped", static_cast<int>(w),
            static_cast<int>(s));
        continue;
      }
      if (spawn.RotateToPlayer) FaceHero(point->Node(), Hero());
      Handle<SpawnPointEnemy> at(point);
      bool free = false;
      if (!PoolOf(spawn.EnemyType, free)) {
        // Waiting would never end: the round goes on without it.
        Log("DojoRound: the dojo has no pool of %s (wave %d, enemy %d); skipped",
            std::string(EnumName(spawn.EnemyType)).c_str(), static_cast<int>(w), static_cast<int>(s));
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
      co_await WaitForSeconds(0.1f);
    }
  }
  RoundState = E_RoundState::E_IN_PROGRESS;
}

SpawnPointEnemy* DojoRound::GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const {
  return ChooseSpawnPoint(points, Hero(), CurrentZone());
}

}  // namespace sk
