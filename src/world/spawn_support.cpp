/*
 * Takes enemies from the mission's pools and decides where and how they appear. The spawn routines
 * ask PoolOf whether a copy is free, then TakeEnemy to place it, while ChooseSpawnPoint picks the
 * place from the hero's distance and the zone's living enemies. Nothing is kept between calls:
 * mission, game and effects are looked up each time, and each may be missing.
 */
#include "world/spawn_support.h"

#include <algorithm>

#include "core/agent.h"
#include "core/i_combat_effects_manager.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"
#include "world/spawn_point_enemy.h"

namespace sk {
namespace {
constexpr float kOccupiedRadius = 2;  // an enemy this close takes the point
constexpr float kBestDistance = 7;    // the score peaks here and is 0 from 10.5 on
}  // namespace

// Null without a mission, when the mission hands out no node, or when that node carries no Agent.
Agent* TakeEnemy(E_EnemyType type, SceneNode& at) {
  Mission* mission = Mission::Instance();
  SceneNode* node = mission ? mission->GetHuman(type, &at) : nullptr;
  return node ? node->GetComponent<Agent>() : nullptr;
}

bool PoolOf(E_EnemyType type, bool& free) {
  free = false;
  Mission* mission = Mission::Instance();
  if (!mission) return false;
  for (const LiveHumanCache& pool : mission->HumansCache) {
    // The first pool of this kind decides; a later one of the same kind is not looked at.
    if (pool.EnemyType != type) continue;
    for (const NodeHandle& h : pool.Cache)
      if (const SceneNode* n = h.Get(); n && n->Layer() == LiveHumanCache::cache_free) free = true;
    return true;
  }
  return false;
}

void PlaySpawnEffect(const SceneNode& at) {
  if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) fx->PlaySpawnEffect(at.Position(), at.Forward());
}

void FaceHero(SceneNode& point, const Agent* hero) {
  if (!hero) return;
  Vec3 d = hero->Position() - point.Position();
  d.y = 0;  // upright: a hero on a ledge must not tilt the enemy
  // With the hero straight above or below, within about 1 mm, there is no heading to turn to, so
  // the point keeps its rotation.
  if (d.SqrMagnitude() < 1e-6f) return;
  point.SetRotation(LookRotation(d.Normalized()));
}

E_GameDifficulty CurrentDifficulty() {
  Game* game = Game::Instance();
  return game ? game->GameDifficulty : E_GameDifficulty::Normal;
}

SpawnPointEnemy* ChooseSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points, const Agent* hero,
                                  const GameZoneBaze* zone) {
  if (points.empty()) return nullptr;
  const Vec3 from = hero ? hero->Position() : Vec3{};
  SpawnPointEnemy* best = nullptr;
  float bestScore = 0;
  for (const ComponentRef<SpawnPointEnemy>& ref : points) {
    SpawnPointEnemy* point = ref.Get();
    if (!point) continue;
    const Vec3 at = point->Node().Position();
    if (zone && zone->IsEnemyInRange(at, kOccupiedRadius)) continue;
    float t = std::min((at - from).Magnitude(), 2 * kBestDistance) / kBestDistance;
    // The curve is 0 at t = 0, 1 at t = 1 and 0 again at t = 1.5, below zero after that, hence the
    // clamp. At 3.5 m, t is 0.5 and the score 7 * 0.5 = 3.5; at 7 m it is 7.
    float score = kBestDistance * std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f);
    // A score of 0 never wins, so points beyond 10.5 m are left to the random fallback; on a tie
    // the earlier point stays.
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
