/*
 * Answers clip and attack queries for a boss whose injury runs through numbered stages instead of
 * one clip. BuildAttacks creates three owned records, and GetFirstAttackAnim lends them out by
 * attack type. Hurt clips come from GetInjuryPhaseAnim, which falls back on the base class for a
 * stage it doesn't know.
 */
#include "anim/anim_set_enemy_boss_orochi.h"

namespace sk {

// Running this again frees the earlier records, so a pointer got from GetFirstAttackAnim must not
// be kept across a rebuild.
void AnimSetEnemyBossOrochi::BuildAttacks() {
  AnimAttackX = std::make_unique<AnimAttackData>("attackX", nullptr, 0.0f, 0.6f, 1.7f, 10.0f, 60.0f, 2.0f,
                                                 E_CriticalHitType::None, false);
  AnimAttackBerserk = std::make_unique<AnimAttackData>("attackO", nullptr, 0.0f, 0.9f, 3.5f, 30.0f, 30.0f, 3.5f,
                                                       E_CriticalHitType::None, false);
  AnimAttackInjury = std::make_unique<AnimAttackData>("attackInjury", nullptr, 0.0f, 0.5f, 1.5f, 30.0f, 180.0f, 4.0f,
                                                      E_CriticalHitType::None, false);
}

std::string_view AnimSetEnemyBossOrochi::GetIdleAnim(E_WeaponType, E_WeaponState) { return "idle"; }
std::string_view AnimSetEnemyBossOrochi::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return "tount"; }
std::string_view AnimSetEnemyBossOrochi::GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) {
  return "walk";
}
std::string_view AnimSetEnemyBossOrochi::GetRotateAnim(E_MotionType, E_RotationType turn) {
  return turn == E_RotationType::Right ? "rotateR" : "rotateL";
}
std::string_view AnimSetEnemyBossOrochi::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyBossOrochi::GetBlockAnim(E_BlockState, E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBossOrochi::GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBossOrochi::GetShowWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBossOrochi::GetHideWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBossOrochi::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// The letters in types and clips don't line up: type O gives the attackInjury record, while the
// clip called attackO belongs to Berserk. Types outside the three cases get null, so a caller that
// may pass one has to check the result.
AnimAttackData* AnimSetEnemyBossOrochi::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  switch (type) {
    case E_AttackType::X: return AnimAttackX.get();
    case E_AttackType::O: return AnimAttackInjury.get();
    case E_AttackType::Berserk: return AnimAttackBerserk.get();
    default: return nullptr;
  }
}
AnimAttackData* AnimSetEnemyBossOrochi::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
// Stages count from zero and clip names from one, so stage 0 gives injury1 and stage 2 gives
// injury3. Stage 3 closes the run with injuryEnd. A negative number or one above 3 goes to the
// base class.
std::string_view AnimSetEnemyBossOrochi::GetInjuryPhaseAnim(int phase) {
  switch (phase) {
    case 0: return "injury1";
    case 1: return "injury2";
    case 2: return "injury3";
    case 3: return "injuryEnd";
    default: return AnimSet::GetInjuryPhaseAnim(phase);
  }
}
// The phased injury state plays the stages instead; this literal is never played.
std::string_view AnimSetEnemyBossOrochi::GetInjuryAnim(E_WeaponType, E_DamageType) { return "null"; }
std::string_view AnimSetEnemyBossOrochi::GetDeathAnim(E_WeaponType, E_DamageType) { return "death"; }

}  // namespace sk
