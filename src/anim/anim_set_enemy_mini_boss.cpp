/*
 * Supplies clips and attacks for a guarding enemy that also has a rolling attack. BuildAttacks
 * creates the owned records; GetFirstAttackAnim then lends out the attackA record, and
 * GetRollAttackAnim the one for the roll. Guard phases go to enemy_clips::Guard, and the death
 * clip comes from PickDeath.
 */
#include "anim/anim_set_enemy_mini_boss.h"

#include "anim/enemy_clip_answers.h"

namespace sk {

void AnimSetEnemyMiniBoss::BuildAttacks() {
  // The long argument list has the order used in AnimSetPlayer::BuildAttacks. Here the move runs
  // from 0.4 to 0.85, the hit falls inside it at 0.6, and the attack ends at 0.9, with damage 10
  // and angle 20.
  AnimAttacksSwordL =
      std::make_unique<AnimAttackData>("attackA", nullptr, 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f,
                                       E_CriticalHitType::None, 0.0f, false, false, false, false);
  AnimAttacksSwordS =
      std::make_unique<AnimAttackData>("attackB", nullptr, 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f,
                                       E_CriticalHitType::None, 0.0f, false, false, false, false);
  AnimRollAttack =
      std::make_unique<AnimAttackData>("", nullptr, 0.0f, 0.5f, 1.5f, 30.0f, 20.0f, 3.0f, E_CriticalHitType::None, false);
}

void AnimSetEnemyMiniBoss::SetupClips(ClipPlayer& player) {
  SetLayer(player, {"idleSword", "walkSword", "attackA"}, 0);
  // Neither of these clips is in the layer list above. No getter here returns attackRollLoop, so
  // if that clip is renamed this line has to follow.
  SetSpeed(player, "attackRollLoop", 0.7f);
  SetSpeed(player, "idleTount", 1.5f);
}

std::string_view AnimSetEnemyMiniBoss::GetIdleAnim(E_WeaponType, E_WeaponState) { return "idleSword"; }
std::string_view AnimSetEnemyMiniBoss::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return "idleTount"; }
std::string_view AnimSetEnemyMiniBoss::GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) {
  return "walkSword";
}
// Block switches to the guarded pair of turns. In both pairs, anything but Right is treated as
// left.
std::string_view AnimSetEnemyMiniBoss::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  if (motion == E_MotionType::Block) return turn == E_RotationType::Right ? "rotateBlockRight" : "rotateBlockLeft";
  return turn == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}
std::string_view AnimSetEnemyMiniBoss::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyMiniBoss::GetBlockAnim(E_BlockState phase, E_WeaponType) {
  return enemy_clips::Guard(phase);
}
std::string_view AnimSetEnemyMiniBoss::GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return ""; }
std::string_view AnimSetEnemyMiniBoss::GetShowWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyMiniBoss::GetHideWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyMiniBoss::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// Both arguments are ignored, so a request for Counter or Fatality also gets attackA.
AnimAttackData* AnimSetEnemyMiniBoss::GetFirstAttackAnim(E_WeaponType, E_AttackType) {
  return AnimAttacksSwordL.get();
}
AnimAttackData* AnimSetEnemyMiniBoss::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
AnimAttackData* AnimSetEnemyMiniBoss::GetRollAttackAnim() { return AnimRollAttack.get(); }
std::string_view AnimSetEnemyMiniBoss::GetInjuryAnim(E_WeaponType, E_DamageType) { return "injury"; }
std::string_view AnimSetEnemyMiniBoss::GetDeathAnim(E_WeaponType, E_DamageType) {
  return PickDeath("death", "death02");
}

}  // namespace sk
