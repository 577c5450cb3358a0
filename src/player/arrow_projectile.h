#pragma once
// One pooled arrow: flies straight along its forward direction at constant speed, hits only the
// hero (by horizontal distance, height ignored; never while the hero rolls or is invulnerable),
// and is finished after a hit or 3 s in flight. Plain object wrapping its scene object; the
// cache owns it.
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/scene_node.h"

namespace sk {

class Agent;
class SceneNode;

class ArrowProjectile {
 public:
  static constexpr float kFlightTime = 3;
  static constexpr float kHitRadiusSqr = 0.16f;  // 0.4 m

  explicit ArrowProjectile(SceneNode& arrowObject) : ArrowObject(arrowObject.Handle()), Transform(&arrowObject) {}

  NodeHandle ArrowObject;
  SceneNode* Transform;  // the arrow's node; lives as long as the pool's scene
  float Damage = 0;
  float Speed = 0;
  float Timer = 0;
  bool Hit = false;
  Handle<Agent> Owner;

  void Init(Agent* owner, Vec3 pos, Vec3 dir, float speed, float damage);
  // One frame of flight against the hero (null: nobody to hit).
  void Update(Agent* hero, float deltaTime);
  bool IsFinished() const { return Timer > kFlightTime || Hit; }
};

}  // namespace sk
