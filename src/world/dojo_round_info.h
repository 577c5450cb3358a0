#pragma once
// One wave of a dojo round: its enemies, the longest wait before it, and how few enemies of the
// round must be left alive for it to come early. Scene data.
#include <vector>

#include "world/dojo_spawn_info.h"

namespace sk {

struct DojoRoundInfo {
  using SpawnInfo = DojoSpawnInfo;

  std::vector<SpawnInfo> Spawns;
  float SpawnDelay = 0;            // the longest wait before the wave
  int MinEnemiesFomLastRound = 0;  // comes early once no more than this many are alive
};

}  // namespace sk
