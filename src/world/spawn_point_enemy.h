#pragma once
// Where a spawn zone brings in an enemy. In simple spawning the point gives one enemy of its
// EnemyType, from its Difficulty upwards; rounds choose among points by distance to the hero.
#include "core/actor_enums.h"
#include "core/game_enums.h"
#include "world/spawn_point.h"

namespace sk {

class SpawnPointEnemy : public SpawnPoint {
 public:
  E_EnemyType EnemyType = E_EnemyType::None;
  E_GameDifficulty Difficulty = E_GameDifficulty::Normal;  // lowest difficulty that uses it
};

}  // namespace sk
