/*
 * Supplies clip names and attack records for an enemy whose movement depends on whether its weapon
 * is in hand. BuildAttacks creates two strokes and a whirl, and SetupClips sorts the clips into
 * three layers and sets the speed of the strokes. Idle, step, run and knockdown choices are handed
 * to the enemy_clips helpers, while injuries and deaths go through Pick and PickDeath.
 */
#include "anim/anim_set_enemy_double_swordsman.h"

#include "anim/enemy_clip_answers.h"

namespace sk {

void AnimSetEnemyDoubleSwordsman::BuildAttacks() {
  AnimAttacksSword1 = std::make_unique<AnimAttackData>("attackA", nullptr, 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  AnimAttacksSword2 = std::make_unique<AnimAttackData>("attackAA", nullptr, 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  AnimAttackWhirl = std::make_unique<AnimAttackData>("attackWhirl", nullptr, 1.0f, 0.25f, 0.4f, 7.0f, 10.0f, 1.0f,
                                                     E_CriticalHitType::None, false);
}

// Layer 0 holds movement, attacks and knockdowns, layer 1 mostly injuries, and layer 2 the deaths.
// Showing the sword sits on layer 0 but hiding it on layer 1.
void AnimSetEnemyDoubleSwordsman::SetupClips(ClipPlayer& player) {
  SetLayer(player,
           {"idle", "idleSword", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL", "combatRunF",
            "combatRunB", "rotationL", "rotationR", "attackA", "attackAA", "attackWhirl", "knockdown",
            "knockdownLoop", "knockdownUp", "knockdownDeath", "showSword"},
           0);
  SetLayer(player, {"idleTaunt", "injury01", "injury02", "injury03", "injuryBack", "hideSword"}, 1);
  SetLayer(player, {"death01", "death02"}, 2);
  // Speed is set by clip name and not through the attack record, so these names have to match the
  // ones in BuildAttacks.
  SetSpeed(player, "attackA", 1.2f);
  SetSpeed(player, "attackAA", 1.2f);
}

std::string_view AnimSetEnemyDoubleSwordsman::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  return enemy_clips::IdleDrawnOrNot(posture, "idleSword", "idle");
}
// The weapon type decides here, not the posture. Anything but Katana falls back to the plain idle,
// so the name is never empty.
std::string_view AnimSetEnemyDoubleSwordsman::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  return weapon == E_WeaponType::Katana ? "idleTaunt" : "idle";
}
std::string_view AnimSetEnemyDoubleSwordsman::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                                          E_WeaponState posture) {
  // This test comes first so that an enemy with its weapon away gets the plain walk for any motion
  // and direction. With the weapon in hand, Walk is resolved by direction, and other motions
  // become a forward or backward run.
  if (posture == E_WeaponState::NotInHands) return "walk";
  if (motion == E_MotionType::Walk) return enemy_clips::CombatStep(move);
  return enemy_clips::CombatRun(move, "combatRunF", "combatRunB");
}
std::string_view AnimSetEnemyDoubleSwordsman::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  if (motion == E_MotionType::Block) return turn == E_RotationType::Right ? "blockStepR" : "blockStepL";
  return turn == E_RotationType::Right ? "rotationR" : "rotationL";
}
std::string_view AnimSetEnemyDoubleSwordsman::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyDoubleSwordsman::GetBlockAnim(E_BlockState, E_WeaponType) { return {}; }
std::string_view AnimSetEnemyDoubleSwordsman::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  return enemy_clips::Knockdown(phase);
}
std::string_view AnimSetEnemyDoubleSwordsman::GetShowWeaponAnim(E_WeaponType) { return "showSword"; }
std::string_view AnimSetEnemyDoubleSwordsman::GetHideWeaponAnim(E_WeaponType) { return "hideSword"; }
std::string_view AnimSetEnemyDoubleSwordsman::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// The two strokes carry the same numbers and differ only in their clip, so the type changes how
// the attack looks and not its values.
AnimAttackData* AnimSetEnemyDoubleSwordsman::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  return type == E_AttackType::X ? AnimAttacksSword1.get() : AnimAttacksSword2.get();
}
AnimAttackData* AnimSetEnemyDoubleSwordsman::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
// The whirl has its own getter because GetFirstAttackAnim never returns it, whatever the type.
AnimAttackData* AnimSetEnemyDoubleSwordsman::GetWhirlAttackAnim() { return AnimAttackWhirl.get(); }
// A hit from behind has one fixed clip and returns before the pick. The other damage types share
// the three numbered clips.
std::string_view AnimSetEnemyDoubleSwordsman::GetInjuryAnim(E_WeaponType, E_DamageType damage) {
  if (damage == E_DamageType::Back) return "injuryBack";
  return Pick({"injury01", "injury02", "injury03"});
}
std::string_view AnimSetEnemyDoubleSwordsman::GetDeathAnim(E_WeaponType, E_DamageType) {
  return PickDeath("death01", "death02");
}

}  // namespace sk
