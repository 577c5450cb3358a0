// Game zone: resolution of blows against the actors in reach.
#include "anim/anim_attack_data.h"
#include "core/agent.h"
#include "core/i_combat_effects_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"

namespace sk {
namespace {
// Accepts null, so the result of a handle's Get can be passed directly.
bool Usable(const Agent* a) { return a && a->IsAlive() && a->Enabled() && a->Node().ActiveInHierarchy(); }

// A stroke whose record asks for slow motion and that lands a critical hit or a kill slows the
// game once (the rest of the stroke's victims add nothing).
void TellingBlow(const AnimAttackData& data, bool& slowed) {
  // The flag belongs to the caller and lasts for one stroke. It is set even when no effects
  // manager exists.
  if (slowed || !data.SloMotion) return;
  slowed = true;
  if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) fx->DoSlowmotion();
}
}  // namespace

// A player's blow is handed to a routine that strikes the zone's enemies over several frames.
// Another attacker's blow is settled at once against mainTarget, or against the hero if none is
// given. Without an attacker or data nothing happens, not even the miss sound.
void GameZoneBaze::DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                 const AnimAttackData* data, bool critical, bool knockdown) {
  if (!attacker || !data) return;
  if (attacker->IsPlayer()) {
    StartRoutine(EnemiesRecvDamage(attacker, mainTarget, byWeapon, data, critical, knockdown));
    return;
  }
  Agent* target = mainTarget;
  if (!target) {
    Mission* m = Mission::Instance();
    target = m ? m->PlayerAgent() : nullptr;
  }
  if (target && !target->IsInvulnerable() && target->BlackBoard.MotionType != E_MotionType::Roll) {
    Vec3 toTarget = target->Position() - attacker->Position();
    float sqr = toTarget.SqrMagnitude();
    // Closer than 0.5 (0.25 squared) the angle is not tested, and a HitAngle of -1 means no angle
    // limit. With HitAngle 45, a target 60 degrees off is missed at distance 1 but hit at 0.4.
    if (sqr < attacker->BlackBoard.sqrWeaponRange() &&
        (sqr < 0.25f || data->HitAngle == -1 || Angle(attacker->Forward(), toTarget) < data->HitAngle)) {
      Game* game = Game::Instance();
      float damage = data->HitDamage;
      // On Hard the hero takes a fifth more: 10 becomes 12.
      if (game && game->GameDifficulty == E_GameDifficulty::Hard) damage *= 1.2f;
      target->ReceiveDamage(attacker, byWeapon, damage, data);
      attacker->SoundPlayHit();
      return;
    }
  }
  attacker->SoundPlayMiss();
}

// Agents may disappear while the routine waits, so they are held by handle and fetched again after
// each wait. Position, facing and range are copied at the start, so every enemy is judged against
// the stroke as it began. The data pointer is held as it is and must stay valid until the routine
// ends.
TimedRoutine GameZoneBaze::EnemiesRecvDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                             const AnimAttackData* data, bool critical, bool knockdown) {
  bool hit = false, block = false, knock = false, slowed = false;
  Handle<Agent> attackerHandle(attacker);
  Handle<Agent> mainHandle(mainTarget);
  const Vec3 C = attacker->Position();
  const Vec3 F = attacker->Forward();
  const float range = attacker->BlackBoard.WeaponRange;
  co_await EndOfFrame();
  // Index loop: the list may change while this routine waits between strikes.
  for (size_t i = 0; i < _Enemies.size(); ++i) {
    attacker = attackerHandle.Get();
    if (!attacker) co_return;
    Agent* enemy = _Enemies[i].Get();
    if (!Usable(enemy) || enemy->IsKnockedDown()) continue;
    Vec3 D = enemy->Position() - C;
    float L = D.Magnitude();
    Vec3 N = D.Normalized();
    // The angle compares the two facings: near 0 the attacker stands behind the enemy's back, near
    // 180 they face each other. An enemy open only from the back thus blocks anything above 80.
    if (enemy->IsInvulnerable() || (enemy->BlackBoard.DamageOnlyFromBack && Angle(F, enemy->Forward()) > 80.0f)) {
      enemy->ReceiveHitCompletelyBlocked(attacker);
      block = true;
      continue;
    }
    // Just out of reach a stroke can still topple or push. With range 2, an area knockdown works
    // below 2.4 and an impulse below 2.8, and neither looks at the angle.
    if (L > range) {
      if (data->HitAreaKnockdown && knockdown && L < 1.2f * range) {
        knock = true;
        enemy->ReceiveKnockDown(attacker, N * data->HitMomentum);
      } else if (data->UseImpuls && L < 1.4f * range) {
        enemy->ReceiveImpuls(attacker, N * data->HitMomentum);
      }
      continue;
    }
    // In reach but outside the stroke's angle, the enemy is at most pushed. Within 0.5 the angle
    // is not tested.
    if (L > 0.5f && Angle(F, N) > data->HitAngle) {
      if (data->UseImpuls) enemy->ReceiveImpuls(attacker, N * data->HitMomentum);
      continue;
    }
    bool allowed = enemy->BlackBoard.CriticalAllowed;
    // A strike from behind is critical even without the critical flag, and it is tested before
    // IsBlocking, so a raised guard does not stop it.
    if (allowed && data->HitCriticalType != E_CriticalHitType::None && Angle(F, enemy->Forward()) < 45.0f) {
      enemy->ReceiveCriticalHit(attacker, data->HitCriticalType, false);
      hit = true;
      TellingBlow(*data, slowed);
    } else if (enemy->IsBlocking()) {
      enemy->ReceiveBlockedHit(attacker, byWeapon, data->HitDamage, data);
      block = true;
    } else if (allowed && critical &&
               (enemy == mainHandle.Get() ||
                (data->HitCriticalType == E_CriticalHitType::Horizontal && Random::Range(0, 100) < 30))) {
      // With the critical flag set the main target takes the critical hit, while other enemies
      // take it only from a horizontal stroke and a roll below 30.
      enemy->ReceiveCriticalHit(attacker, data->HitCriticalType, false);
      hit = true;
      TellingBlow(*data, slowed);
    } else if (data->HitAreaKnockdown && knockdown) {
      // The push weakens with distance: with range 2 and momentum 3, an enemy 1 away gets 1 - 0.5
      // + 3 = 3.5, and one at full range gets 3.
      enemy->ReceiveKnockDown(attacker, N * (1.0f - L / range + data->HitMomentum));
      knock = true;
    } else {
      enemy->ReceiveDamage(attacker, byWeapon, data->HitDamage, data);
      hit = true;
      if (!enemy->IsAlive()) TellingBlow(*data, slowed);
    }
    // Reached only after a contact; the cases above that continue go on to the next enemy in the
    // same frame.
    co_await EndOfFrame();  // at most one enemy struck per frame
  }
  attacker = attackerHandle.Get();
  if (!attacker) co_return;
  // One sound for the whole stroke, with knockdown before block and block before hit. Enemies that
  // were only pushed do not count, so the stroke still sounds like a miss.
  if (knock) attacker->SoundPlayKnockdown();
  else if (block) attacker->SoundPlayBlockHit();
  else if (hit) attacker->SoundPlayHit();
  else attacker->SoundPlayMiss();
}

void GameZoneBaze::EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls) {
  if (!attacker) return;
  float radius = 0.5f;
  if (auto* controller = attacker->Node().GetComponent<CharacterController>()) radius = controller->radius;
  // Measured from the front of the attacker's body, not its centre: with the fallback radius of
  // 0.5, a range of 2 reaches 2.5 straight ahead.
  Vec3 origin = attacker->Position() + attacker->Forward() * radius;
  bool pushed = false;
  for (Handle<Agent>& h : _Enemies) {
    Agent* enemy = h.Get();
    if (enemy == attacker || !Usable(enemy) || enemy->BlackBoard.MotionType == E_MotionType::Knockdown) continue;
    Vec3 d = enemy->Position() - origin;
    float sqr = d.SqrMagnitude();
    if (sqr > range * range) continue;
    // Enemies within 0.5 of that point are pushed whatever their direction.
    if (sqr <= 0.25f || Angle(attacker->Forward(), d) <= angle) {
      enemy->ReceiveImpuls(attacker, d.Normalized() * impuls);
      pushed = true;
    }
  }
  if (pushed) attacker->SoundPlayHit();
}

// Here the caller's distance decides, not the weapon range or an angle. A hero who is rolling or
// too far away is left alone without a miss sound.
void GameZoneBaze::DoDamageToPlayer(Agent* attacker, const AnimAttackData* data, float distance) {
  Mission* m = Mission::Instance();
  Agent* player = m ? m->PlayerAgent() : nullptr;
  if (!attacker || !data || !player || player->BlackBoard.MotionType == E_MotionType::Roll) return;
  if ((player->Position() - attacker->Position()).Magnitude() < distance) {
    player->ReceiveDamage(attacker, E_WeaponType::Body, data->HitDamage, data);
    attacker->SoundPlayHit();
  }
}

void GameZoneBaze::DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                    const AnimAttackData* data) {
  if (!Usable(mainTarget)) return;
  // The kill goes through the ordinary damage path with a large amount, so whether the target died
  // is asked afterwards, before any slow motion.
  mainTarget->ReceiveDamage(attacker, byWeapon, 1000.0f, data);
  bool slowed = false;
  if (data && !mainTarget->IsAlive()) TellingBlow(*data, slowed);
}

}  // namespace sk
