#pragma once
// One enemy of a dojo wave: its kind, where it may appear and how long before it comes.
// Scene data; the dojo has no key enemy, so unlike a spawn zone's entry nothing ends a round early.
#include <vector>

#include "core/actor_enums.h"
#include "platform/component_registry.h"

namespace sk {

class SpawnPointEnemy;

struct DojoSpawnInfo {
  E_EnemyType EnemyType = E_EnemyType::None;
  std::vector<ComponentRef<SpawnPointEnemy>> SpawnPoint;  // empty: the round's SpawnPoints
  float SpawnDelay = 0;                                  // seconds before this enemy
  bool RotateToPlayer = true;
};

}  // namespace sk
