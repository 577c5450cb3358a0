// ComponentPlayer: which enemy a press strikes at. Every enemy of the current zone within 5 m
// scores by how well it lines up with the hero's facing (up to 0.2) and with the stick (up to
// 0.5), and by nearness (up to 0.2); the best score above 0 wins, the earlier one on a tie.
#include "core/agent.h"
#include "player/component_player.h"
#include "world/game_zone_baze.h"

namespace sk {

namespace {
constexpr float kTargetRange = 5;
}

sk::Agent* ComponentPlayer::GetBestTarget(bool hasToBeKnockdown) const {
  GameZoneBaze* zone = CurrentZone();
  if (!zone || !Owner) return nullptr;
  const Vec3 from = Owner->Position();
  const Vec3 forward = Owner->Forward();
  const bool steering = InputDirection.SqrMagnitude() > 0;
  sk::Agent* best = nullptr;
  float bestScore = 0;
  for (const Handle<sk::Agent>& h : zone->Enemies()) {
    sk::Agent* enemy = h.Get();
    if (!enemy || enemy->IsInvulnerable()) continue;
    if (hasToBeKnockdown && enemy->BlackBoard.MotionType != E_MotionType::Knockdown) continue;
    const Vec3 to = enemy->Position() - from;
    const float d = to.Magnitude();
    if (d > kTargetRange) continue;
    const Vec3 u = to.Normalized();
    float score = 0.2f - 0.2f * Angle(u, forward) / 180;
    if (steering) score += 0.5f - 0.5f * Angle(u, InputDirection) / 180;
    score += 0.2f - 0.2f * d / kTargetRange;
    if (score > bestScore) {
      bestScore = score;
      best = enemy;
    }
  }
  return best;
}

}  // namespace sk
