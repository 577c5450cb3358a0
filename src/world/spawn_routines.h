#pragma once
// The routines that bring enemies in, shared by a spawn zone and a dojo round: one enemy per
// spawn point (from the point's difficulty up), or scripted rounds (waves) of enemies, each at
// a chosen point, turned to the hero, waiting for a free copy of its kind. The place that runs
// them (the host) answers what differs: where its routines run, its state, whether the next
// round may come (or the rounds end), what one spawned enemy means to it, and its log lines.
//
// Host members used: SpawnPoints, SpawnRounds, BeginSpawning(), EndSpawning(),
// StartSpawnRoutine(TimedRoutine), GetAvailableSpawnPoint(points), Hero(), AddSpawned(Agent&),
// NextRound(round) -> E_NextRound, OnRoundSpawn(spawn, Agent&), kPlaysSpawnAnimation and the
// LogNoFreeEnemy(point), LogNoPoint(r, s), LogNoPool(r, s, type) lines.
#include "core/agent.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_support.h"

namespace sk {

enum class E_NextRound { Wait, Come, Stop };

template <class Host>
struct SpawnRoutines {
  static TimedRoutine OnePerPoint(Host& host) {
    host.BeginSpawning();
    co_await EndOfFrame();
    for (size_t i = 0; i < host.SpawnPoints.size(); ++i) {
      co_await WaitForSeconds(0.2f);
      SpawnPointEnemy* point = host.SpawnPoints[i].Get();
      if (!point || CurrentDifficulty() < point->Difficulty) continue;
      host.StartSpawnRoutine(AtPoint(host, Handle<SpawnPointEnemy>(point)));
      co_await WaitForSeconds(Random::Range(0.1f, 0.4f));
    }
    co_await WaitForSeconds(4.0f);
    host.EndSpawning();
  }

  // The rounds are scene data: they do not change while the routine runs.
  static TimedRoutine InRounds(Host& host) {
    host.BeginSpawning();
    for (size_t r = 0; r < host.SpawnRounds.size(); ++r) {
      const auto& round = host.SpawnRounds[r];
      for (float delay = round.SpawnDelay; delay > 0; delay -= 0.5f) {
        const E_NextRound next = host.NextRound(round);
        if (next == E_NextRound::Stop) co_return;
        if (next == E_NextRound::Come) break;
        co_await WaitForSeconds(0.5f);
      }
      for (size_t s = 0; s < round.Spawns.size(); ++s) {
        const auto& spawn = round.Spawns[s];
        if (spawn.SpawnDelay > 0) co_await WaitForSeconds(spawn.SpawnDelay);
        SpawnPointEnemy* point =
            host.GetAvailableSpawnPoint(spawn.SpawnPoint.empty() ? host.SpawnPoints : spawn.SpawnPoint);
        if (!point) {
          host.LogNoPoint(static_cast<int>(r), static_cast<int>(s));
          continue;
        }
        if (spawn.RotateToPlayer) FaceHero(point->Node(), host.Hero());
        Handle<SpawnPointEnemy> at(point);
        bool free = false;
        if (!PoolOf(spawn.EnemyType, free)) {
          // Waiting would never end: the rounds go on without it.
          host.LogNoPool(static_cast<int>(r), static_cast<int>(s), spawn.EnemyType);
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
        host.AddSpawned(*enemy);
        host.OnRoundSpawn(spawn, *enemy);
        co_await WaitForSeconds(0.1f);
      }
    }
    host.EndSpawning();
  }

 private:
  static TimedRoutine AtPoint(Host& host, Handle<SpawnPointEnemy> point) {
    if (SpawnPointEnemy* p = point.Get()) PlaySpawnEffect(p->Node());
    co_await WaitForSeconds(0.1f);
    SpawnPointEnemy* p = point.Get();
    if (!p) co_return;
    Agent* enemy = TakeEnemy(p->EnemyType, p->Node());
    if (!enemy) {
      // The pools are sized for the points; a short pool loses this enemy, not the fight.
      host.LogNoFreeEnemy(*p);
      co_return;
    }
    enemy->PrepareForStart();
    if (Host::kPlaysSpawnAnimation && !p->SpawnAnimation.empty()) enemy->PlayAnim(p->SpawnAnimation.c_str());
    host.AddSpawned(*enemy);
  }
};

}  // namespace sk
