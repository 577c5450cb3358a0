// SpawnZone: which spawn point the next enemy of a round comes from.
#include <algorithm>

#include "core/agent.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/game_zone.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_zone.h"

namespace sk {
namespace {
constexpr float kOccupiedRadius = 2;  // an enemy this close takes the point
constexpr float kBestDistance = 7;    // the score peaks here and is 0 from 10.5 on
}  // namespace

SpawnPointEnemy* SpawnZone::GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const {
  if (points.empty()) return nullptr;
  const Agent* hero = Hero();
  Vec3 p = hero ? hero->Position() : Vec3{};
  SpawnPointEnemy* best = nullptr;
  float bestScore = 0;
  for (const ComponentRef<SpawnPointEnemy>& ref : points) {
    SpawnPointEnemy* point = ref.Get();
    if (!point) continue;
    Vec3 at = point->Node().Position();
    if (MyGameZone && MyGameZone->IsEnemyInRange(at, kOccupiedRadius)) continue;
    float t = std::min((at - p).Magnitude(), 2 * kBestDistance) / kBestDistance;
    float s = std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f);
    float score = kBestDistance * s;
    if (score > bestScore) {
      bestScore = score;
      best = point;
    }
  }
  if (best) return best;
  // Nothing scored: any point will do, occupied or not.
  return points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].Get();
}

}  // namespace sk
