/*
 * Polls the hero's position each frame instead of using a trigger, and deals damage at most once
 * per delay.
 */
#include "world/object_damage.h"

#include <cmath>

#include "core/agent.h"
#include "platform/audio/audio_source.h"
#include "platform/game_time.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/mission.h"

namespace sk {

void ObjectDamage::Awake() {
  Transform = NodePtr();
  Audio = Node().GetComponent<AudioSource>();
}

bool ObjectDamage::Contains(Vec3 worldPoint) const {
  Vec3 p = Node().InverseTransformPoint(worldPoint);
  Vec3 half = Bounds();
  // The faces count as inside: Size 2, 1, 4 accepts local points up to 1, 0.5 and 2 from the
  // centre.
  return std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y && std::fabs(p.z) <= half.z;
}

void ObjectDamage::Update() {
  float now = Time::TimeSinceLevelLoad();
  if (now < TestTime) return;
  Mission* mission = Mission::Instance();
  Agent* player = mission ? mission->PlayerAgent() : nullptr;
  // A dead hero is left alone: more hits would only repeat its death.
  if (!player || !player->IsAlive() || !Contains(player->Position())) return;
  // Set only on a hit: one at 3.2 s with a delay of 1 blocks the next until 4.2 s, even if the
  // hero leaves and returns.
  TestTime = now + NextDamageDelay;
  if (Audio && !SoundHit.empty())
    Audio->PlayOneShot(SoundHit[static_cast<size_t>(Random::Range(0, static_cast<int>(SoundHit.size())))]);
  player->ReceiveEnviromentDamage(Damage, player->Forward() * -2.0f);
}

}  // namespace sk
