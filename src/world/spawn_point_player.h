#pragma once
// Where the hero appears in a game zone (the zone's PlayerSpawn).
#include "world/spawn_point.h"

namespace sk {

class SpawnPointPlayer : public SpawnPoint {};

}  // namespace sk
