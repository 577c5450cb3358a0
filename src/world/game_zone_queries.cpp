// Game zone: where the enemies are.
#include <cmath>

#include "core/agent.h"
#include "platform/scene_node.h"
#include "world/game_zone_baze.h"

namespace sk {

// Expired handles and dead agents are skipped, and an enemy at exactly maxLen is outside. Testing
// before decrementing lets an empty list end the loop without wrapping.
bool GameZoneBaze::IsEnemyInRange(Vec3 center, float maxLen) const {
  for (size_t i = _Enemies.size(); i-- > 0;) {
    const Agent* a = _Enemies[i].Get();
    if (a && a->IsAlive() && (a->Position() - center).Magnitude() < maxLen) return true;
  }
  return false;
}

// Ranks enemies by perpendicular distance, so how far along the line they stand has no effect:
// from (0,0,0) towards (0,0,2), an enemy at (3,0,50) scores 3 and fits radius 4.
Agent* GameZoneBaze::GetNearestAliveEnemy(Vec3 start, Vec3 end, float radius, const Agent* ignoreAgent) const {
  Vec3 dir = (end - start).Normalized();
  Agent* best = nullptr;
  float bestDist = radius;
  for (const Handle<Agent>& h : _Enemies) {
    Agent* a = h.Get();
    if (!a || a == ignoreAgent || !a->IsAlive() || !a->IsVisible()) continue;
    Vec3 rel = a->Position() - start;
    // Distance from the infinite line through start and end.
    float d = dir.SqrMagnitude() > 0 ? Cross(dir, rel).Magnitude() : rel.Magnitude();
    if (d < bestDist) {
      bestDist = d;
      best = a;
    }
  }
  return best;
}

Agent* GameZoneBaze::GetNearestAliveEnemy(Vec3 center, float radius, const Agent* ignoreAgent,
                                         E_EnemyType enemyType) const {
  Agent* best = nullptr;
  // Comparing squares avoids a root: radius 5 gives 25, and an enemy offset by (3,0,4) also gives
  // 25, so it is left out.
  float bestSqr = radius * radius;
  for (const Handle<Agent>& h : _Enemies) {
    Agent* a = h.Get();
    if (!a || a == ignoreAgent || a->EnemyType != enemyType || !a->IsAlive() || !a->IsVisible()) continue;
    float d = (a->Position() - center).SqrMagnitude();
    if (d < bestSqr) {
      bestSqr = d;
      best = a;
    }
  }
  return best;
}

Agent* GameZoneBaze::GetNearestAliveEnemy(const Agent* agent, E_Direction direction, float maxRadius) const {
  if (!agent) return nullptr;
  Vec3 d;
  switch (direction) {
    case E_Direction::Forward: d = agent->Forward(); break;
    case E_Direction::Backward: d = -agent->Forward(); break;
    case E_Direction::Left: d = -agent->Right(); break;
    case E_Direction::Right: d = agent->Right(); break;
    default: return nullptr;
  }
  Vec3 p = agent->Position();
  // The agent stands on this line at distance 0, so it is passed as the one to ignore; otherwise
  // it could win if it is in the list.
  return GetNearestAliveEnemy(p + d, p + d * 3.0f, maxRadius, agent);
}

}  // namespace sk
