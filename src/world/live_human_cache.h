#pragma once
// A pool of one enemy kind: MaxCount copies of the kind's template made when the mission starts.
// A copy is free exactly when its layer is cache_free (21) and in use on cache_inuse (20); a
// returned copy is switched off at once and free again 0.5 s later.
#include <vector>

#include "core/actor_enums.h"
#include "platform/handle.h"

namespace sk {

class SceneNode;

struct LiveHumanCache {
  static constexpr int cache_inuse = 20;
  static constexpr int cache_free = 21;

  E_EnemyType EnemyType = E_EnemyType::None;
  int MaxCount = 0;
  std::vector<NodeHandle> Cache;

  void Init();
  SceneNode* Get();
  bool Owns(const SceneNode* node) const;
};

}  // namespace sk
