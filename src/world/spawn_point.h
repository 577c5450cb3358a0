#pragma once
// A marker where actors appear: enemies of a spawn zone, the hero in a game zone. It has no
// per-frame work; it switches itself off when it starts.
#include <string>

#include "platform/component.h"

namespace sk {

class SceneNode;

class SpawnPoint : public Component {
 public:
  SceneNode* Transform = nullptr;  // its own node
  std::string SpawnAnimation;      // clip an enemy spawned here plays (simple spawning only)

  void Awake() override { Transform = NodePtr(); }
  void Start() override { SetEnabled(false); }
};

}  // namespace sk
