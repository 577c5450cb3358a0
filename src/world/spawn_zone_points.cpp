// SpawnZone: which spawn point the next enemy of a round comes from.
#include "world/game_zone.h"
#include "world/spawn_support.h"
#include "world/spawn_zone.h"

namespace sk {

SpawnPointEnemy* SpawnZone::GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const {
  return ChooseSpawnPoint(points, Hero(), MyGameZone);
}

}  // namespace sk
