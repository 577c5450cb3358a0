/*
 * Supplies clips and a single attack for an enemy that has no guard clips. Posture, motion and
 * direction together choose the movement clip, with the armed cases handed to the enemy_clips
 * helpers. BuildAttacks must run before GetFirstAttackAnim can return a record, and SetupClips
 * puts movement and the attack on layer 0, injuries on layer 1 and deaths on layer 2.
 */
#include "anim/anim_set_enemy_peasant.h"

#include "anim/enemy_clip_answers.h"

namespace sk {

void AnimSetEnemyPeasant::BuildAttacks() {
  // In the argument order of AnimSetPlayer::BuildAttacks, the move runs from 0.55 to 0.75, the hit
  // comes at 0.68, late in that move, and the attack ends at 0.8. Damage is 5.
  AnimAttacksSwordL =
      std::make_unique<AnimAttackData>("attackPeasant", nullptr, 0.8f, 0.68f, 0.55f, 0.75f, 0.8f, 5.0f, 20.0f, 1.0f,
                                       E_CriticalHitType::None, 0.0f, false, false, false, false);
}

void AnimSetEnemyPeasant::SetupClips(ClipPlayer& player) {
  SetLayer(player,
           {"idle", "idleSword", "run", "runSword", "runSwordBackward", "walk", "combatMoveF", "combatMoveB",
            "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight", "attackPeasant", "showSword"},
           0);
  SetLayer(player, {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"}, 1);
  SetLayer(player, {"death01", "death02"}, 2);
  SetSpeed(player, "attackPeasant", 1.1f);
}

std::string_view AnimSetEnemyPeasant::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  return enemy_clips::IdleDrawnOrNot(posture, "idleSword", "idle");
}
std::string_view AnimSetEnemyPeasant::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}
std::string_view AnimSetEnemyPeasant::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                                  E_WeaponState posture) {
  // With the weapon away, direction is ignored and anything but Walk is a run. This has to come
  // before the next test, or an unarmed walk would get a combat step.
  if (posture == E_WeaponState::NotInHands) return motion == E_MotionType::Walk ? "walk" : "run";
  if (motion == E_MotionType::Walk) return enemy_clips::CombatStep(move);
  return enemy_clips::CombatRun(move, "runSword", "runSwordBackward");
}
std::string_view AnimSetEnemyPeasant::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  if (motion == E_MotionType::Block) return turn == E_RotationType::Right ? "blockStepRight" : "blockStepLeft";
  return turn == E_RotationType::Right ? "rotationRight" : "rotationLeft";
}
std::string_view AnimSetEnemyPeasant::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
// Every block phase gets the plain idle, even with the weapon in hand, so a caller still receives
// a usable name.
std::string_view AnimSetEnemyPeasant::GetBlockAnim(E_BlockState, E_WeaponType) { return "idle"; }
std::string_view AnimSetEnemyPeasant::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  return enemy_clips::Knockdown(phase);
}
std::string_view AnimSetEnemyPeasant::GetShowWeaponAnim(E_WeaponType) { return "showSword"; }
std::string_view AnimSetEnemyPeasant::GetHideWeaponAnim(E_WeaponType) { return "hideSword"; }
std::string_view AnimSetEnemyPeasant::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// The one record answers every attack type, so asking for a special attack gives the ordinary
// stroke.
AnimAttackData* AnimSetEnemyPeasant::GetFirstAttackAnim(E_WeaponType, E_AttackType) {
  return AnimAttacksSwordL.get();
}
AnimAttackData* AnimSetEnemyPeasant::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
// The damage type plays no part, so a hit from behind also draws one of the front clips.
std::string_view AnimSetEnemyPeasant::GetInjuryAnim(E_WeaponType, E_DamageType) {
  return Pick({"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"});
}
std::string_view AnimSetEnemyPeasant::GetDeathAnim(E_WeaponType, E_DamageType) {
  return PickDeath("death01", "death02");
}

}  // namespace sk
