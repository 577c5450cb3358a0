/*
 * Flies one arrow a step per Update until a hit, the loss of its scene object or the flight time
 * finishes it. Init resets that state, so the same object serves shot after shot.
 */
#include "player/arrow_projectile.h"

#include "core/agent.h"
#include "platform/scene_node.h"

namespace sk {

void ArrowProjectile::Init(Agent* owner, Vec3 pos, Vec3 dir, float speed, float damage) {
  Owner = Handle<Agent>(owner);
  // The rotation is the only record of dir; Update reads the flight direction back from it.
  if (SceneNode* n = ArrowObject.Get()) n->SetPositionAndRotation(pos, LookRotation(dir));
  Damage = damage;
  Speed = speed;
  Timer = 0;
  Hit = false;
}

void ArrowProjectile::Update(Agent* hero, float deltaTime) {
  if (IsFinished()) return;
  SceneNode* n = ArrowObject.Get();
  if (!n) {
    Hit = true;  // its object is gone: nothing left to fly
    return;
  }
  Vec3 forward = n->Forward();
  n->SetPosition(n->Position() + forward * (Speed * deltaTime));
  if (hero && !hero->IsInvulnerable() && hero->BlackBoard.MotionType != E_MotionType::Roll) {
    Vec3 d = n->Position() - hero->Position();
    // Squared lengths save a root: offsets of 0.3 and 0.2 give 0.13, under 0.16, so a hit.
    if (d.x * d.x + d.z * d.z < kHitRadiusSqr) {
      Hit = true;
      hero->ReceiveRangeDamage(Owner.Get(), Damage, forward);
      n->SetActive(false);
    }
  }
  Timer += deltaTime;
}

}  // namespace sk
