/*
 * Answers clip and attack queries for an enemy whose idle, walk, injury and death clips are fixed,
 * so the turn side, the knockdown phase and the attack type are what change an answer.
 * BuildAttacks fills four owned records, and GetFirstAttackAnim then lends them out as plain
 * pointers. It has to run first, because until then those pointers are null.
 */
#include "anim/anim_set_enemy_boss01.h"

namespace sk {

void AnimSetEnemyBoss01::BuildAttacks() {
  AnimAttacksSwordL = std::make_unique<AnimAttackData>("attackA", nullptr, -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  AnimAttacksSwordS = std::make_unique<AnimAttackData>("attackAA", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  AnimAttacksBash = std::make_unique<AnimAttackData>("attackBash", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 5.0f,
                                                     E_CriticalHitType::None, false);
  AnimAttacksAfterknockdown = std::make_unique<AnimAttackData>("attackAfterKnockdown", nullptr, -1.0f, 0.5f, 1.5f,
                                                               30.0f, -1.0f, 5.0f, E_CriticalHitType::None, false);
}

std::string_view AnimSetEnemyBoss01::GetIdleAnim(E_WeaponType, E_WeaponState) { return "idle"; }
std::string_view AnimSetEnemyBoss01::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return ""; }
std::string_view AnimSetEnemyBoss01::GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) {
  return "walk";
}
std::string_view AnimSetEnemyBoss01::GetRotateAnim(E_MotionType, E_RotationType turn) {
  return turn == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}
std::string_view AnimSetEnemyBoss01::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyBoss01::GetBlockAnim(E_BlockState, E_WeaponType) { return {}; }
// Each of the three phases has its own clip. Any other phase gets an empty view, so a caller has
// to be ready for no name at all.
std::string_view AnimSetEnemyBoss01::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  switch (phase) {
    case E_KnockdownState::Down: return "knockdown";
    case E_KnockdownState::Loop: return "knockdownLoop";
    case E_KnockdownState::Up: return "knockdownUp";
    default: return {};
  }
}
std::string_view AnimSetEnemyBoss01::GetShowWeaponAnim(E_WeaponType) { return {}; }
std::string_view AnimSetEnemyBoss01::GetHideWeaponAnim(E_WeaponType) { return {}; }
std::string_view AnimSetEnemyBoss01::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// Three types have a record of their own. The rest, O for example, fall through to the attackAA
// record, so once the records are built no type yields null.
AnimAttackData* AnimSetEnemyBoss01::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  switch (type) {
    case E_AttackType::X: return AnimAttacksSwordL.get();
    case E_AttackType::BossBash: return AnimAttacksBash.get();
    case E_AttackType::Fatality: return AnimAttacksAfterknockdown.get();
    default: return AnimAttacksSwordS.get();
  }
}
AnimAttackData* AnimSetEnemyBoss01::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
// The damage type is ignored, so a hit from behind plays the same clip as one from the front.
std::string_view AnimSetEnemyBoss01::GetInjuryAnim(E_WeaponType, E_DamageType) { return "injury01"; }
// One clip serves for death in any state, standing or knocked down.
std::string_view AnimSetEnemyBoss01::GetDeathAnim(E_WeaponType, E_DamageType) { return "knockdownDeath"; }

}  // namespace sk
