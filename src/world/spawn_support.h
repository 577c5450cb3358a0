#pragma once
// What the spawn zones and the dojo's rounds share when they bring enemies in: taking a pooled
// enemy at a point, knowing whether a pool has a free copy without asking the mission (which logs
// every miss), the spawn effect, facing the hero upright, and the spawn-point choice (score peaks
// 7 m from the hero, points with an enemy within 2 m are taken).
#include <vector>

#include "core/actor_enums.h"
#include "core/game_enums.h"
#include "platform/component_registry.h"

namespace sk {

class Agent;
class GameZoneBaze;
class SceneNode;
class SpawnPointEnemy;

Agent* TakeEnemy(E_EnemyType type, SceneNode& at);
// Whether the level has a pool of that kind at all; `free` tells whether a copy is free now.
bool PoolOf(E_EnemyType type, bool& free);
void PlaySpawnEffect(const SceneNode& at);
void FaceHero(SceneNode& point, const Agent* hero);
E_GameDifficulty CurrentDifficulty();
// The best point for the next enemy, `zone` telling which points are occupied; a random one
// when none scores; null for an empty list.
SpawnPointEnemy* ChooseSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points, const Agent* hero,
                                  const GameZoneBaze* zone);

}  // namespace sk
