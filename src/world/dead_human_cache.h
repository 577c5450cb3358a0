#pragma once
// The dead-body props of one enemy kind: five lists, one per E_DeadBodyType, MaxCount copies each.
// Same free/in-use layers and 0.5 s return delay as the live pool.
#include <array>
#include <vector>

#include "core/actor_enums.h"
#include "platform/handle.h"

namespace sk {

class SceneNode;

struct DeadHumanCache {
  E_EnemyType EnemyType = E_EnemyType::None;
  int MaxCount = 0;
  std::array<std::vector<NodeHandle>, 5> Cache;

  void Init();
  SceneNode* Get(E_DeadBodyType kind);
  bool Owns(const SceneNode* node) const;
};

}  // namespace sk
