#pragma once
// The level's mission (Mission, src/world) as the agent core uses it: the pools of live actors
// and of chopped dead bodies. Registered by the mission of the loaded level.
#include "core/actor_enums.h"

namespace sk {

class Agent;
class SceneNode;

class IMission {
 public:
  virtual ~IMission() = default;
  // A dead body of that kind for the agent's EnemyType, placed at the agent; null when the pool
  // has none.
  virtual SceneNode* GetDeadBody(Agent& agent, E_DeadBodyType type) = 0;
  // Gives a live actor back to its pool (delivers "Deactivate").
  virtual void ReturnHuman(SceneNode& actor) = 0;

  static IMission* Instance() { return s_instance; }
  static void SetInstance(IMission* mission) { s_instance = mission; }

 private:
  inline static IMission* s_instance = nullptr;
};

}  // namespace sk
