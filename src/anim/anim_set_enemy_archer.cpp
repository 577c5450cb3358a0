/*
 * Answers for the bowman with fixed clip names and one attack record, whatever attack type is
 * asked for. BuildAttacks has to run before an attack query can return the record; the clip
 * getters need no preparation. Choices that depend on posture, step direction or knockdown phase
 * go through the enemy_clips helpers, and the death clip comes from the base table's roll.
 */
#include "anim/anim_set_enemy_archer.h"

#include "anim/enemy_clip_answers.h"
#include "platform/log.h"

namespace sk {

void AnimSetEnemyArcher::BuildAttacks() {
  // The member owns the record, so pointers given out by GetFirstAttackAnim are valid only while
  // it holds this object. Running this again would replace the record and leave earlier pointers
  // dangling.
  AnimAttacksBow = std::make_unique<AnimAttackData>("bowFire", nullptr, -1.0f, 2.95f, 3.0f, 10.0f, 20.0f, 1.0f,
                                                    E_CriticalHitType::None, false);
}

void AnimSetEnemyArcher::SetupClips(ClipPlayer& player) {
  SetLayer(player,
           {"idle", "idleBow", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL", "rotateLeft",
            "rotateRight", "bowFire", "knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath"},
           0);
  // Injuries sit on layer 1 and deaths on layer 2, apart from the idle, movement, attack and
  // knockdown clips on layer 0.
  SetLayer(player, {"injuryFront", "injuryBack"}, 1);
  SetLayer(player, {"death01", "death02"}, 2);
}

std::string_view AnimSetEnemyArcher::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  return enemy_clips::IdleDrawnOrNot(posture, "idleBow", "idle");
}
std::string_view AnimSetEnemyArcher::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  // The bowman has no taunt of its own; it answers like a swordsman and says so.
  LogLine("unssupported !!");
  return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}
std::string_view AnimSetEnemyArcher::GetMoveAnim(E_MotionType, E_MoveType move, E_WeaponType,
                                                 E_WeaponState posture) {
  // Motion is ignored: a sheathed run gets "walk" as well, and with the weapon drawn only the
  // direction decides.
  if (posture == E_WeaponState::NotInHands) return "walk";
  return enemy_clips::CombatStep(move);
}
std::string_view AnimSetEnemyArcher::GetRotateAnim(E_MotionType, E_RotationType turn) {
  return turn == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}
std::string_view AnimSetEnemyArcher::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyArcher::GetBlockAnim(E_BlockState, E_WeaponType) { return "idle"; }
std::string_view AnimSetEnemyArcher::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  return enemy_clips::Knockdown(phase);
}
std::string_view AnimSetEnemyArcher::GetShowWeaponAnim(E_WeaponType) { return "idleBow"; }
std::string_view AnimSetEnemyArcher::GetHideWeaponAnim(E_WeaponType) { return "idle"; }
std::string_view AnimSetEnemyArcher::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// Null until BuildAttacks has run.
AnimAttackData* AnimSetEnemyArcher::GetFirstAttackAnim(E_WeaponType, E_AttackType) { return AnimAttacksBow.get(); }
AnimAttackData* AnimSetEnemyArcher::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
std::string_view AnimSetEnemyArcher::GetInjuryAnim(E_WeaponType, E_DamageType damage) {
  // Damage kinds other than Back share the front clip, so no random number is drawn here.
  return damage == E_DamageType::Back ? "injuryBack" : "injuryFront";
}
std::string_view AnimSetEnemyArcher::GetDeathAnim(E_WeaponType, E_DamageType) {
  return PickDeath("death01", "death02");
}

}  // namespace sk
